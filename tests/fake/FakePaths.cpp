/*
 * Turns a path text into a root and a list of names the way Windows reads it, and matches names
 * against search patterns. ParsePath strips the "\\?\" prefixes, then takes either a
 * "\\server\share" root or a drive root, borrowing names from the current directory for relative
 * forms. AppendNames folds "." and "..", trims names and rejects forbidden characters. NameKey is
 * the upper-cased form that every lookup in the fake file tree and registry compares by.
 */
#include "fake/FakePaths.h"

#include "platform/Text.h"
#include "platform/WinConstants.h"

namespace fake {
namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsDriveLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// Rejects control characters below 32 and <>:"|; "*" and "?" pass only when the caller allows
// wildcards.
bool IsValidName(const std::wstring& name, bool allowWildcards) {
    for (wchar_t c : name) {
        if (c < 32) return false;
        if (c == L'<' || c == L'>' || c == L':' || c == L'"' || c == L'|') return false;
        if (!allowWildcards && (c == L'*' || c == L'?')) return false;
    }
    return true;
}

// Appends names to parts, folding "." and ".." and dropping the trailing dots
// and blanks that Windows ignores.
std::uint32_t AppendNames(std::vector<std::wstring>& parts, const std::vector<std::wstring>& names,
                          bool allowWildcards) {
    // A ".." at the root is dropped, so "C:\..\x" ends up as "C:\x".
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::wstring name = names[i];
        if (name == L".") continue;
        if (name == L"..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        // "name. ." becomes "name"; a name made only of dots and blanks, such as "...", is left as
        // it is.
        const auto kept = name.find_last_not_of(L". ");
        if (kept != std::wstring::npos) name.erase(kept + 1);
        // Only the final name may hold wildcards, as in "C:\dir\*.txt".
        const bool last = i + 1 == names.size();
        if (!IsValidName(name, allowWildcards && last)) return platform::kErrorInvalidName;
        parts.push_back(name);
    }
    return platform::kErrorSuccess;
}

}  // namespace

// Empty runs are dropped, so "\\a\\\b\" gives {"a", "b"}; that merges doubled separators and hides
// leading and trailing ones.
std::vector<std::wstring> SplitNames(const std::wstring& text, std::wstring_view separators) {
    std::vector<std::wstring> names;
    std::wstring current;
    for (wchar_t c : text) {
        if (separators.find(c) != std::wstring_view::npos) {
            if (!current.empty()) names.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) names.push_back(current);
    return names;
}

// The parent of a root is the root itself.
ParsedPath ParsedPath::Parent() const {
    ParsedPath parent = *this;
    if (!parent.parts.empty()) parent.parts.pop_back();
    parent.trailingSeparator = false;
    return parent;
}

// Root "C:" with parts {"a", "b"} gives "C:\a\b"; the root alone gives "C:\".
std::wstring ParsedPath::Text() const {
    std::wstring text = root;
    for (const auto& part : parts) text += L"\\" + part;
    if (parts.empty()) text += L"\\";
    return text;
}

std::uint32_t ParsePath(const std::wstring& text, const std::wstring& currentDirectory, ParsedPath& out,
                        bool allowWildcards) {
    if (text.empty()) return platform::kErrorPathNotFound;
    std::wstring rest = text;
    // "\\?\UNC\srv\share\x" becomes "\\srv\share\x" and "\\?\C:\x" becomes "C:\x"; both then go
    // through the same rules as plain paths.
    if (rest.rfind(L"\\\\?\\UNC\\", 0) == 0) rest.replace(0, 8, L"\\\\");
    else if (rest.rfind(L"\\\\?\\", 0) == 0) rest.erase(0, 4);

    ParsedPath result;
    result.trailingSeparator = IsSeparator(rest.back());
    // The first two names form the root: "\\srv\share\a" gives root "\\srv\share" and parts {"a"};
    // "\\srv" alone is rejected as having no share.
    if (rest.size() >= 2 && IsSeparator(rest[0]) && IsSeparator(rest[1])) {
        auto names = SplitNames(rest, L"\\/");
        if (names.size() < 2) return platform::kErrorInvalidName;   // no share
        result.root = L"\\\\" + names[0] + L"\\" + names[1];
        names.erase(names.begin(), names.begin() + 2);
        if (auto error = AppendNames(result.parts, names, allowWildcards)) return error;
        out = result;
        return platform::kErrorSuccess;
    }

    ParsedPath base;
    // The current directory is parsed with no base of its own and its error is ignored; a bad one
    // leaves base empty.
    if (!currentDirectory.empty()) ParsePath(currentDirectory, L"", base);
    if (rest.size() >= 2 && rest[1] == L':') {
        if (!IsDriveLetter(rest[0])) return platform::kErrorInvalidName;
        // The letter is upper-cased, so "d:" and "D:" give the same root.
        result.root = std::wstring{platform::ToUpper(rest[0]), L':'};
        rest.erase(0, 2);
        // "D:name" continues from the current directory only when it is on D:.
        if (!(rest.empty() || IsSeparator(rest[0])) && NameKey(base.root) == NameKey(result.root)) {
            result.parts = base.parts;
        }
    } else {
        // A path with no drive and no root needs a current directory to resolve against.
        if (base.root.empty()) return platform::kErrorPathNotFound;
        result.root = base.root;
        // With current directory "C:\work", "x" gives "C:\work\x" but "\x" takes only the drive
        // and gives "C:\x".
        if (!IsSeparator(rest[0])) result.parts = base.parts;
    }
    if (auto error = AppendNames(result.parts, SplitNames(rest, L"\\/"), allowWildcards)) return error;
    out = result;
    return platform::kErrorSuccess;
}

std::wstring NameKey(const std::wstring& name) { return platform::ToUpper(name); }

bool MatchesPattern(const std::wstring& name, const std::wstring& pattern) {
    const std::wstring n = NameKey(name);
    // "*.*" is read as "*", so names without a dot match it too.
    const std::wstring p = pattern == L"*.*" ? L"*" : NameKey(pattern);
    // Classic two-pointer match with one remembered "*".
    std::size_t i = 0, j = 0, star = std::wstring::npos, mark = 0;
    // Example "REPORT.TXT" against "R*.T?T": "R" matches, "*" is remembered, and each mismatch
    // lets the star absorb one more character until ".TXT" lines up with ".T?T".
    while (i < n.size()) {
        if (j < p.size() && (p[j] == L'?' || p[j] == n[i])) {
            ++i;
            ++j;
        } else if (j < p.size() && p[j] == L'*') {
            star = j++;
            mark = i;
        } else if (star != std::wstring::npos) {
            // On a mismatch after a star, the star takes one more character of the name and
            // matching restarts just after the star.
            j = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == L'*') ++j;
    return j == p.size();
}

}  // namespace fake

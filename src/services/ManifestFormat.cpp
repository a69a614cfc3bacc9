/*
 * Serialises a Manifest to sha256sum-compatible text and parses it back. ManifestText writes the
 * heading, one "# name: value" line per fact, and a "# size:" line ahead of each hash line,
 * turning "\" into "/". ParseManifest reverses this line by line. A size comment is held and
 * attached only to the next hash line, and facts are collected from the other comments. Each path
 * is turned back to "\" and must pass StaysInside before it is accepted.
 */
#include "services/ManifestFormat.h"

#include <algorithm>

#include "platform/Text.h"

namespace services {

namespace {

constexpr char kHeading[] = "# Tallowbox backup manifest 1";
constexpr char kSizePrefix[] = "# size: ";
constexpr std::size_t kHexDigits = 64;

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Digests written in upper case become lower case, so the stored form always has lower-case
// letters.
std::string LowerHex(std::string hex) {
    for (char& c : hex)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    return hex;
}

// A fact's value stays on its line.
std::wstring OneLine(std::wstring text) {
    for (wchar_t& c : text)
        if (c == L'\r' || c == L'\n') c = L' ';
    return text;
}

// A path the manifest may name: below the location, never above or beside it,
// and made of names Windows allows (no control characters, which would not
// read back the same either).
bool StaysInside(const std::wstring& path) {
    // Rejects a path that starts with a separator, and anything containing ':', such as a drive
    // ("C:\x") or a name like "a:b".
    if (path.empty() || path[0] == L'\\' || path.find(L':') != std::wstring::npos) return false;
    if (std::any_of(path.begin(), path.end(), [](wchar_t c) { return c < L' '; })) return false;
    std::size_t start = 0;
    // The loop also runs for the text after the last separator. A trailing "\" therefore yields an
    // empty last name and fails, as does "a\\b".
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find(L'\\', start), path.size());
        const std::wstring name = path.substr(start, end - start);
        if (name.empty() || name == L"." || name == L"..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::wstring ManifestFileName(const std::wstring& job) { return L"Tallowbox " + job + L" backup.sha256"; }

std::string ManifestText(const Manifest& manifest) {
    std::string text = std::string(kHeading) + "\n";
    // OneLine keeps a value with a line break from starting a new line that would be read as a
    // hash entry.
    for (const auto& [name, value] : manifest.facts) text += "# " + name + ": " + platform::ToUtf8(OneLine(value)) + "\n";
    for (const ManifestEntry& entry : manifest.files) {
        std::wstring path = entry.path;
        for (wchar_t& c : path)
            if (c == L'\\') c = L'/';
        // Two spaces between digest and path is the text-mode form that sha256sum writes.
        text += kSizePrefix + std::to_string(entry.size) + "\n" + entry.sha256 + "  " + platform::ToUtf8(path) + "\n";
    }
    return text;
}

bool ParseManifest(std::string_view text, Manifest& manifest) {
    manifest = {};
    std::uint64_t size = 0;
    bool sized = false;
    while (!text.empty()) {
        // A final line without "\n" is still read, because remove_prefix is clamped and leaves the
        // text empty.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (line.front() == '#') {
            if (line.rfind(kSizePrefix, 0) == 0) {
                // Nineteen decimal digits always fit in 64 bits, so stoull cannot overflow here.
                const std::string digits(line.substr(sizeof kSizePrefix - 1));
                if (digits.empty() || digits.size() > 19 || digits.find_first_not_of("0123456789") != std::string::npos)
                    return false;
                size = std::stoull(digits);
                sized = true;
            } else if (const std::size_t colon = line.find(": ");
                       line.rfind("# ", 0) == 0 && colon != std::string_view::npos && colon > 2) {
                manifest.facts.emplace_back(std::string(line.substr(2, colon - 2)),
                                            platform::FromUtf8(line.substr(colon + 2)));
            }
            continue;
        }
        // A hash line is 64 hex digits, a space, then ' ' or '*' (sha256sum's binary-mode marker),
        // then at least one path character: 67 characters at least.
        if (line.size() < kHexDigits + 3 || (line[kHexDigits + 1] != ' ' && line[kHexDigits + 1] != '*') ||
            line[kHexDigits] != ' ')
            return false;
        for (std::size_t i = 0; i < kHexDigits; ++i)
            if (!IsHex(line[i])) return false;
        std::wstring path = platform::FromUtf8(line.substr(kHexDigits + 2));
        for (wchar_t& c : path)
            if (c == L'/') c = L'\\';
        if (!StaysInside(path)) return false;
        // A hash line with no size comment just before it gets size 0. sized is cleared, so one
        // size never carries over to a second entry.
        manifest.files.push_back({path, sized ? size : 0, LowerHex(std::string(line.substr(0, kHexDigits)))});
        sized = false;
    }
    return true;
}

}  // namespace services

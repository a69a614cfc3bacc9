#pragma once
// How Windows reads a path text: "/" as "\", doubled separators merged,
// "." and ".." folded, trailing dots and blanks of a name dropped, relative
// paths against the current directory and "\x" against its drive.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fake {

struct ParsedPath {
    std::wstring root;                 // "C:" or "\\server\share", as written
    std::vector<std::wstring> parts;   // names below the root, as written
    bool trailingSeparator = false;    // the text ended with "\"

    bool IsRoot() const { return parts.empty(); }
    ParsedPath Parent() const;
    std::wstring Text() const;         // "C:\a\b"
};

// 0 and out filled, or the Windows error for the text (ERROR_PATH_NOT_FOUND
// for an empty text, ERROR_INVALID_NAME for a character no name may hold).
// allowWildcards lets "*" and "?" through in the last name, for directory searches.
std::uint32_t ParsePath(const std::wstring& text, const std::wstring& currentDirectory, ParsedPath& out,
                        bool allowWildcards = false);

// The key under which a name or root is filed: upper-cased, so "a" and "A" meet.
std::wstring NameKey(const std::wstring& name);

// The non-empty names between any of the separators.
std::vector<std::wstring> SplitNames(const std::wstring& text, std::wstring_view separators);

// Windows' file-name pattern match: "*" any run, "?" one character, letter case ignored.
bool MatchesPattern(const std::wstring& name, const std::wstring& pattern);

}  // namespace fake

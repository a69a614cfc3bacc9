#pragma once
// Reads one value of an ini file's bytes the way GetPrivateProfileStringW
// finds it, whatever encoding the writer chose: UTF-16 LE with its byte-order
// mark, UTF-8 (a leading byte-order mark skipped), or ANSI (Windows-1252)
// when the bytes are not UTF-8.
#include <string>
#include <string_view>
#include <vector>

namespace services {

// The text of the bytes, decoded as described above.
std::wstring DecodeIniText(std::string_view bytes);

// The value of key in section: names match regardless of letter case, blanks
// around the value and one pair of enclosing double quotes are dropped, lines
// starting with ";" or "#" are comments, and the first of several values
// wins. Empty when the section or key is missing.
std::wstring ReadIniValue(std::string_view bytes, std::wstring_view section, std::wstring_view key);

// The names of the sections in file order, blanks around them dropped; a name
// that occurs twice is listed twice.
std::vector<std::wstring> ReadIniSectionNames(std::string_view bytes);

}  // namespace services

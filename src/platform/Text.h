#pragma once
// Text helpers that behave the same natively and on Windows, whatever the
// width of wchar_t (UTF-16 on Windows, UTF-32 elsewhere) and the C locale.
#include <string>
#include <string_view>

namespace platform {

// UTF-8 <-> wide text. Broken sequences become U+FFFD; nothing is dropped silently.
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view bytes);

// Appends one Unicode code point as wchar_t units (a surrogate pair on Windows).
void AppendCodePoint(std::wstring& text, char32_t codePoint);

// Simple one-to-one upper-casing from a fixed table: ASCII, Latin-1, Latin
// Extended-A, Greek, Cyrillic and full-width Latin. One unit in, one unit out,
// so positions in the upper-cased text match the original.
wchar_t ToUpper(wchar_t c);
std::wstring ToUpper(std::wstring_view text);
bool EqualsIgnoreCase(std::wstring_view a, std::wstring_view b);

// a to z only; every other character stays as it is.
std::wstring ToUpperAscii(std::wstring_view text);

}  // namespace platform

#include "services/IniReader.h"

#include <algorithm>

#include "platform/Text.h"

namespace services {
namespace {

// Windows-1252 for 0x80 to 0x9F; the five unassigned bytes map to the C1
// controls of the same number, as Windows converts them.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::wstring FromUtf16Le(std::string_view bytes) {
    std::wstring text;
    char32_t pendingHigh = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t unit = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        if (pendingHigh != 0) {
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                platform::AppendCodePoint(text, 0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
                pendingHigh = 0;
                continue;
            }
            platform::AppendCodePoint(text, 0xFFFD);
            pendingHigh = 0;
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            pendingHigh = unit;
        } else {
            platform::AppendCodePoint(text, unit);   // a lone low surrogate becomes U+FFFD
        }
    }
    if (pendingHigh != 0) platform::AppendCodePoint(text, 0xFFFD);
    return text;
}

std::wstring FromWindows1252(std::string_view bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        platform::AppendCodePoint(text, b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : b);
    }
    return text;
}

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

std::wstring_view Trim(std::wstring_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::wstring_view Unquote(std::wstring_view value) {
    if (value.size() >= 2 && value.front() == L'"' && value.back() == L'"') return value.substr(1, value.size() - 2);
    return value;
}

// Calls onSection with each section's name and onPair with each key and value,
// in file order, as the system's profile reader sees them; a true from onPair
// ends the walk.
template <typename OnSection, typename OnPair>
void WalkIni(std::string_view bytes, OnSection onSection, OnPair onPair) {
    const std::wstring decoded = DecodeIniText(bytes);
    // The value is a C string to the reader: nothing after a NUL is seen.
    const std::wstring_view text = std::wstring_view(decoded).substr(0, decoded.find(L'\0'));
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(L"\r\n", start), text.size());
        const std::wstring_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == L';' || line.front() == L'#') continue;
        if (line.front() == L'[') {
            onSection(Trim(line.substr(1, line.find(L']') - 1)));
            continue;
        }
        const std::size_t equals = line.find(L'=');
        if (equals == std::wstring_view::npos) continue;
        if (onPair(Trim(line.substr(0, equals)), Unquote(Trim(line.substr(equals + 1))))) return;
    }
}

}  // namespace

std::wstring DecodeIniText(std::string_view bytes) {
    if (bytes.substr(0, 2) == "\xFF\xFE") return FromUtf16Le(bytes.substr(2));
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return platform::FromUtf8(bytes.substr(3));
    std::wstring text = platform::FromUtf8(bytes);
    // Broken UTF-8 does not survive the way back: the file was written in ANSI.
    if (platform::ToUtf8(text) != bytes) return FromWindows1252(bytes);
    return text;
}

std::wstring ReadIniValue(std::string_view bytes, std::wstring_view section, std::wstring_view key) {
    bool inSection = false;
    std::wstring value;
    WalkIni(
        bytes,
        [&](std::wstring_view name) { inSection = platform::EqualsIgnoreCase(name, section); },
        [&](std::wstring_view name, std::wstring_view found) {
            if (!inSection || !platform::EqualsIgnoreCase(name, key)) return false;
            value = found;
            return true;
        });
    return value;
}

std::vector<std::wstring> ReadIniSectionNames(std::string_view bytes) {
    std::vector<std::wstring> names;
    WalkIni(
        bytes,
        [&](std::wstring_view name) { names.emplace_back(name); },
        [](std::wstring_view, std::wstring_view) { return false; });
    return names;
}

}  // namespace services

#include "platform/Text.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at bytes[i]; advances i. Overlong forms,
// surrogates and values above U+10FFFF are broken sequences.
char32_t DecodeUtf8(std::string_view bytes, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(bytes[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) { extra = 1; c = lead & 0x1F; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; c = lead & 0x0F; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; c = lead & 0x07; minimum = 0x10000; }
    else return kReplacement;
    for (int k = 0; k < extra; ++k) {
        if (i >= bytes.size() || (static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80) return kReplacement;
        c = (c << 6) | (static_cast<unsigned char>(bytes[i++]) & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c)) return kReplacement;
    return c;
}

// Lower-case ranges whose upper case lies at a fixed distance below.
struct Shift {
    char32_t first, last, delta;
};
constexpr Shift kShifts[] = {
    {0x61, 0x7A, 0x20},       // a-z
    {0xE0, 0xF6, 0x20},       // à-ö
    {0xF8, 0xFE, 0x20},       // ø-þ
    {0x3B1, 0x3C1, 0x20},     // α-ρ
    {0x3C3, 0x3CB, 0x20},     // σ-ϋ
    {0x430, 0x44F, 0x20},     // а-я
    {0x450, 0x45F, 0x50},     // ѐ-џ
    {0xFF41, 0xFF5A, 0x20},   // full-width a-z
};

// Ranges of upper/lower pairs where the lower case is the upper plus one;
// first is the first upper-case letter of the range.
struct Pairs {
    char32_t first, last;
};
constexpr Pairs kPairs[] = {
    {0x100, 0x12F}, {0x132, 0x137}, {0x139, 0x148}, {0x14A, 0x177}, {0x179, 0x17E},
    {0x460, 0x481}, {0x48A, 0x4BF}, {0x4C1, 0x4CE}, {0x4D0, 0x52F},
};

struct Single {
    char32_t lower, upper;
};
constexpr Single kSingles[] = {
    {0xFF, 0x178},   // ÿ
    {0x3C2, 0x3A3},  // final sigma
    {0x3AC, 0x386}, {0x3AD, 0x388}, {0x3AE, 0x389}, {0x3AF, 0x38A},
    {0x3CC, 0x38C}, {0x3CD, 0x38E}, {0x3CE, 0x38F},
    {0x4CF, 0x4C0},
};

char32_t UpperOf(char32_t c) {
    for (const auto& s : kShifts)
        if (c >= s.first && c <= s.last) return c - s.delta;
    for (const auto& p : kPairs)
        if (c > p.first && c <= p.last && (c - p.first) % 2 == 1) return c - 1;
    for (const auto& s : kSingles)
        if (c == s.lower) return s.upper;
    return c;
}

}  // namespace

void AppendCodePoint(std::wstring& text, char32_t codePoint) {
    if (codePoint > 0x10FFFF || IsHighSurrogate(codePoint) || IsLowSurrogate(codePoint)) codePoint = kReplacement;
    if constexpr (sizeof(wchar_t) == 2) {
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            text += static_cast<wchar_t>(0xD800 + (codePoint >> 10));
            text += static_cast<wchar_t>(0xDC00 + (codePoint & 0x3FF));
            return;
        }
    }
    text += static_cast<wchar_t>(codePoint);
}

std::string ToUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = static_cast<char32_t>(text[i]);
        if constexpr (sizeof(wchar_t) == 2) {
            c &= 0xFFFF;
            if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1] & 0xFFFF)) {
                c = 0x10000 + ((c - 0xD800) << 10) + ((text[++i] & 0xFFFF) - 0xDC00);
            }
        }
        if (c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c)) c = kReplacement;
        AppendUtf8(out, c);
    }
    return out;
}

std::wstring FromUtf8(std::string_view bytes) {
    std::wstring out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) AppendCodePoint(out, DecodeUtf8(bytes, i));
    return out;
}

wchar_t ToUpper(wchar_t c) {
    // Units of a surrogate pair are never in the table, so per-unit mapping
    // gives the same result for UTF-16 and UTF-32 text.
    const auto code = static_cast<char32_t>(c) & (sizeof(wchar_t) == 2 ? 0xFFFF : 0xFFFFFFFF);
    return static_cast<wchar_t>(UpperOf(code));
}

std::wstring ToUpper(std::wstring_view text) {
    std::wstring out(text);
    for (auto& c : out) c = ToUpper(c);
    return out;
}

bool EqualsIgnoreCase(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return ToUpper(x) == ToUpper(y); });
}

std::wstring ToUpperAscii(std::wstring_view text) {
    std::wstring out(text);
    for (auto& c : out)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - (L'a' - L'A'));
    return out;
}

}  // namespace platform

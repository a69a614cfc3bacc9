/*
 * Decodes UTF-8 one sequence at a time: the lead byte gives the length and the first payload bits,
 * and each continuation byte adds six bits. The result is then checked and written as one or two
 * wide units.
 */
#include "ui/Utf8.h"

#include <cstddef>

namespace ui {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void Append(std::wstring& out, char32_t code) {
    if constexpr (sizeof(wchar_t) == 2) {
        // With 16-bit wchar_t, U+1F600 becomes 0xF600 after the subtraction, giving the pair D83D
        // DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<wchar_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<wchar_t>(0xDC00 + (code & 0x3FF)));
            return;
        }
    }
    out.push_back(static_cast<wchar_t>(code));
}

// Length of the sequence a lead byte opens and the payload bits it carries; 0 when it opens none.
int SequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) { bits = lead; return 1; }
    if ((lead & 0xE0) == 0xC0) { bits = lead & 0x1F; return 2; }
    if ((lead & 0xF0) == 0xE0) { bits = lead & 0x0F; return 3; }
    if ((lead & 0xF8) == 0xF0) { bits = lead & 0x07; return 4; }
    return 0;
}

bool Valid(char32_t code, int length) {
    // Example: C0 80 decodes to 0 with length 2, which is below 0x80, so it is rejected.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};  // shorter forms are overlong
    return code >= kSmallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

std::wstring WidenUtf8(std::string_view bytes) {
    std::wstring out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        char32_t code = 0;
        const int length = SequenceLength(static_cast<unsigned char>(bytes[i]), code);
        int taken = 1;
        // Stops at the first byte that is not a continuation byte, so a cut-off sequence yields
        // one U+FFFD and decoding resumes at that byte.
        while (length > 1 && taken < length && i + taken < bytes.size() &&
               (static_cast<unsigned char>(bytes[i + taken]) & 0xC0) == 0x80) {
            code = (code << 6) | (static_cast<unsigned char>(bytes[i + taken]) & 0x3F);
            ++taken;
        }
        Append(out, length > 0 && taken == length && Valid(code, length) ? code : kReplacement);
        i += taken;
    }
    return out;
}

}  // namespace ui

/*
 * Finds matches in upper-cased copies of the text and pattern, but copies the unmatched stretches
 * from the original text, so their case is kept.
 */
#include "services/TextReplace.h"

#include "platform/Text.h"

namespace services {

std::wstring ReplaceAllIgnoreCase(const std::wstring& text, const std::wstring& pattern,
                                  const std::wstring& replacement) {
    if (pattern.empty()) return text;
    // Upper-casing maps one unit to one unit, so positions carry over.
    const std::wstring upperText = platform::ToUpper(text);
    const std::wstring upperPattern = platform::ToUpper(pattern);
    std::wstring result;
    std::size_t from = 0;
    for (auto at = upperText.find(upperPattern); at != std::wstring::npos; at = upperText.find(upperPattern, from)) {
        result.append(text, from, at - from);
        result += replacement;
        // Jumping past the whole match keeps matches from overlapping, so "aaa" with pattern "aa"
        // and replacement "b" gives "ba".
        from = at + pattern.size();
    }
    result.append(text, from, std::wstring::npos);
    return result;
}

}  // namespace services

/*
 * Tests case-insensitive replacing and UTF-8 conversion. The replacement folds case beyond ASCII,
 * but only where the letter count stays the same. Conversion round-trips valid text and turns each
 * broken byte sequence into one replacement character.
 */
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "services/TextReplace.h"

namespace {

using platform::FromUtf8;
using platform::ToUtf8;
using services::ReplaceAllIgnoreCase;

// Matches are found left to right without overlap: "aaaa" with "aa" gives two matches, while "aaa"
// leaves its last "a". An empty pattern changes nothing. German, Greek and Cyrillic letters match
// in either case, but "ß" does not match "SS".
TEST(ReplaceAllIgnoreCase, ReplacesEveryOccurrenceInAnyLetterCase) {
    const struct {
        std::wstring text, pattern, replacement, expected;
    } cases[] = {
        {L"C:\\Users\\Bookmarks\\Default\\BOOKMARKS", L"bookmarks", L"", L"C:\\Users\\\\Default\\"},
        {L"C:\\Profile\\speeddial.ini", L"SpeedDial.INI", L"", L"C:\\Profile\\"},
        {L"no match here", L"profiles.ini", L"", L"no match here"},
        {L"kept as it is", L"", L"x", L"kept as it is"},
        {L"aaaa", L"aa", L"b", L"bb"},
        {L"aaa", L"aa", L"", L"a"},
        {L"Äpfel und äPFEL", L"äpfel", L"Birnen", L"Birnen und Birnen"},
        {L"ΣΟΦΊΑ σοφία", L"σοφία", L"-", L"- -"},
        {L"Закладки\\закладки", L"ЗАКЛАДКИ", L"x", L"x\\x"},
        {L"Straße", L"STRASSE", L"x", L"Straße"},   // no length-changing case mapping
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceAllIgnoreCase(c.text, c.pattern, c.replacement), c.expected) << ToUtf8(c.text);
}

// The sample includes a four-byte sequence. Each invalid sequence, whether cut short, overlong or
// a surrogate, becomes one U+FFFD, encoded EF BF BD, rather than one per byte.
TEST(Utf8, RoundTripsEveryPlaneAndMarksBrokenBytes) {
    const std::string text = "Tallowbox \xC3\xA4 \xE2\x82\xAC \xF0\x9F\x98\x80";   // ä € and an emoji
    EXPECT_EQ(ToUtf8(FromUtf8(text)), text);

    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        std::string bytes, expected;
    } broken[] = {
        {"a\xFF" "b", "a" + replacement + "b"},
        {"\xC3", replacement},                      // cut short
        {"\xC0\xAF", replacement},                  // overlong "/"
        {"\xED\xA0\x80", replacement},              // a surrogate
    };
    for (const auto& c : broken) EXPECT_EQ(ToUtf8(FromUtf8(c.bytes)), c.expected);
}

}  // namespace

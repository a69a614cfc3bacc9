/*
 * Exercises the INI services: decoding raw bytes, looking up a key inside a named section, listing
 * section names, and the two profile-path readers that open profiles.ini through a FakeSystem.
 * Decoding must accept UTF-8 with or without a byte-order mark, UTF-16 LE with its mark, and a
 * single-byte code page, and it must yield the same wide text kValue each time. Lookups follow the
 * rules the case labels name. A locked or missing file yields an empty path, not an error.
 */
#include <gtest/gtest.h>

#include "fake/FakeSystem.h"
#include "platform/Text.h"
#include "services/IniReader.h"
#include "services/ProfilesIni.h"

namespace {

using namespace services;

// "[Profile0]\r\nPath=<value>\r\n" with value "Profiles/äbc€.default".
const std::wstring kValue = platform::FromUtf8("Profiles/\xC3\xA4" "bc\xE2\x82\xAC.default");

// Builds UTF-16 LE bytes by hand: the FF FE byte-order mark, then each wchar_t as its low byte
// followed by its high byte. Only the low 16 bits of each character are written. For L"ab" the
// result is FF FE 61 00 62 00.
std::string Utf16Le(const std::wstring& text) {
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>((c >> 8) & 0xFF);
    }
    return bytes;
}

TEST(IniReader, ReadsEveryEncodingAWriterMayChoose) {
    // The literal is split after the second escape so that "bc" is not read as more hex digits of
    // that escape.
    const std::string utf8 = "[Profile0]\r\nPath=Profiles/\xC3\xA4" "bc\xE2\x82\xAC.default\r\n";
    const struct {
        const char* encoding;
        std::string bytes;
    } cases[] = {
        {"UTF-8", utf8},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-16 LE", Utf16Le(L"[Profile0]\r\nPath=" + kValue + L"\r\n")},
        {"Windows-1252", "[Profile0]\r\nPath=Profiles/\xE4" "bc\x80.default\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadIniValue(c.bytes, L"Profile0", L"Path"), kValue) << c.encoding;
}

TEST(IniReader, DecodesSurrogatePairsAndMarksBrokenOnes) {
    // Both strings pass a length of 6 so that the zero bytes inside the UTF-16 units are kept.
    const std::string emoji("\xFF\xFE\x3D\xD8\x00\xDE", 6);         // U+1F600
    const std::string loneHigh("\xFF\xFE\x3D\xD8" "a\x00", 6);       // U+D83D then "a"

    EXPECT_EQ(DecodeIniText(emoji), platform::FromUtf8("\xF0\x9F\x98\x80"));
    // A high surrogate with no low one after it becomes a single marker character, and the
    // following unit is still read as "a" on its own.
    EXPECT_EQ(DecodeIniText(loneHigh), platform::FromUtf8("\xEF\xBF\xBD" "a"));
}

TEST(IniReader, FindsValuesAsTheSystemsProfileReaderDoes) {
    const struct {
        const char* what;
        std::string text;
        std::wstring expected;
    } cases[] = {
        {"names ignore case", "[PROFILE0]\npath=x\n", L"x"},
        {"blanks around names and value", "  [ Profile0 ]  \n\t Path \t=  a b  \n", L"a b"},
        {"one pair of quotes", "[Profile0]\nPath=\"\"C:\\a b\"\"\n", L"\"C:\\a b\""},
        {"an inner quote stays", "[Profile0]\nPath=a\"b\n", L"a\"b"},
        {"comments", "[Profile0]\n;Path=no\n#Path=no\nPath=yes\n", L"yes"},
        {"first value wins", "[Profile0]\nPath=first\nPath=second\n", L"first"},
        {"only a line break of CR", "[Profile0]\rPath=x\r", L"x"},
        {"no line break at the end", "[Profile0]\nPath=x", L"x"},
        {"a line without =", "[Profile0]\nPath\nPath=x\n", L"x"},
        {"empty value", "[Profile0]\nPath=\n", L""},
        {"another profile only", "[Profile1]\nPath=x\n", L""},
        {"key before any section", "Path=x\n[Profile0]\n", L""},
        {"key in a later section", "[Profile0]\nName=a\n[Profile1]\nPath=x\n", L""},
        {"nothing after a NUL", std::string("[Profile0]\nPath=x\0y\n", 20), L"x"},
        {"empty file", "", L""},
    };
    // Every case asks for Path in Profile0, so the cases differ only in the text around that key.
    for (const auto& c : cases) EXPECT_EQ(ReadIniValue(c.text, L"Profile0", L"Path"), c.expected) << c.what;
}

TEST(IniReader, ListsSectionNamesInFileOrder) {
    // This text holds a key before any section, blanks inside brackets and a commented-out header.
    // The expected list shows only real headers, trimmed and kept in file order, with the repeated
    // Profile1 listed twice.
    const std::string text = "key=before\n[ Install4F96 ]\nDefault=x\n;[Hidden]\n[Profile1]\n[Profile0]\n[Profile1]\n";
    EXPECT_EQ(ReadIniSectionNames(text), (std::vector<std::wstring>{L"Install4F96", L"Profile1", L"Profile0", L"Profile1"}));
    // The leading NUL ends the text at once, so no section is seen. The explicit length keeps the
    // rest of the string in place.
    EXPECT_TRUE(ReadIniSectionNames(std::string("\0[Profile0]\n", 12)).empty());
}

TEST(ReadFirstProfilePath, ReadsProfile0OrGivesNothing) {
    fake::FakeSystem sys;
    sys.PutFile(L"C:\\ff\\profiles.ini", "[General]\nStartWithLastProfile=1\n\n[Profile0]\nName=default\nIsRelative=1\n"
                                        "Path=Profiles/abcd1234.default\n");
    sys.PutFile(L"C:\\other\\profiles.ini", "[Profile1]\nPath=Profiles/x.default\n");
    sys.PutFile(L"C:\\held\\profiles.ini", "[Profile0]\nPath=x\n");
    // The locked copy holds a valid Profile0, so its empty result comes from the failed read and
    // not from the content.
    sys.Lock(L"C:\\held\\profiles.ini");

    EXPECT_EQ(ReadFirstProfilePath(sys, L"C:\\ff\\profiles.ini"), L"Profiles/abcd1234.default");
    EXPECT_EQ(ReadFirstProfilePath(sys, L"C:\\other\\profiles.ini"), L"");
    EXPECT_EQ(ReadFirstProfilePath(sys, L"C:\\held\\profiles.ini"), L"");
    EXPECT_EQ(ReadFirstProfilePath(sys, L"C:\\missing\\profiles.ini"), L"");
}

// A Firefox of today lists an old, empty "Profile0" beside the profile it
// uses, which it names in an install section.
TEST(ReadProfileInUsePath, ChoosesTheProfileFirefoxStartsWith) {
    // Profile0 here carries Default=1, so the cases that expect the Profile1 path show that
    // install sections win over that mark.
    const std::string twoProfiles =
        "[Profile1]\nName=default-release\nIsRelative=1\nPath=Profiles/used.default-release\n\n"
        "[Profile0]\nName=default\nIsRelative=1\nPath=Profiles/old.default\nDefault=1\n\n"
        "[General]\nStartWithLastProfile=1\nVersion=2\n";
    const struct {
        const char* what;
        std::string profiles;
        std::string installs;  // empty: no "installs.ini"
        std::wstring expected;
    } cases[] = {
        {"the install section first",
         "[Install308046B0AF4A39CB]\nDefault=Profiles/used.default-release\nLocked=1\n\n" + twoProfiles, "",
         L"Profiles/used.default-release"},
        {"an install section without Default is passed over",
         "[InstallAAAA]\nLocked=1\n[InstallBBBB]\nDefault=Profiles/used.default-release\n" + twoProfiles, "",
         L"Profiles/used.default-release"},
        {"profiles.ini's install section before installs.ini's",
         "[InstallAAAA]\nDefault=Profiles/used.default-release\n" + twoProfiles,
         "[AAAA]\nDefault=Profiles/old.default\n", L"Profiles/used.default-release"},
        {"installs.ini when profiles.ini has none", twoProfiles,
         "[308046B0AF4A39CB]\nDefault=Profiles/used.default-release\nLocked=1\n", L"Profiles/used.default-release"},
        {"the profile marked Default=1", "[Profile0]\nPath=Profiles/old.default\n[Profile1]\nPath=Profiles/b\nDefault=1\n",
         "", L"Profiles/b"},
        {"Default=0 is no mark", "[Profile0]\nPath=Profiles/old.default\n[Profile1]\nPath=Profiles/b\nDefault=0\n", "",
         L"Profiles/old.default"},
        {"only Profile0", "[General]\nStartWithLastProfile=1\n[Profile0]\nPath=Profiles/old.default\n", "",
         L"Profiles/old.default"},
        {"nothing to go by", "[General]\nStartWithLastProfile=1\n", "[AAAA]\nLocked=1\n", L""},
    };
    for (const auto& c : cases) {
        fake::FakeSystem sys;
        // installs.ini is put in the same folder as profiles.ini, which is where the reader finds
        // it.
        sys.PutFile(L"C:\\ff\\profiles.ini", c.profiles);
        if (!c.installs.empty()) sys.PutFile(L"C:\\ff\\installs.ini", c.installs);
        EXPECT_EQ(ReadProfileInUsePath(sys, L"C:\\ff\\profiles.ini"), c.expected) << c.what;
    }
}

TEST(ReadProfileInUsePath, AnUnreadableProfilesIniGivesNothing) {
    fake::FakeSystem sys;
    sys.PutFile(L"C:\\ff\\profiles.ini", "[InstallAAAA]\nDefault=Profiles/a\n");
    sys.Lock(L"C:\\ff\\profiles.ini");
    // installs.ini alone would give Profiles/a, so the empty result shows that a locked
    // profiles.ini ends the search before installs.ini is used.
    sys.PutFile(L"C:\\ff\\installs.ini", "[AAAA]\nDefault=Profiles/a\n");
    EXPECT_EQ(ReadProfileInUsePath(sys, L"C:\\ff\\profiles.ini"), L"");
}

}  // namespace

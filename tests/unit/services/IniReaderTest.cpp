#include <gtest/gtest.h>

#include "fake/FakeSystem.h"
#include "platform/Text.h"
#include "services/IniReader.h"
#include "services/ProfilesIni.h"

namespace {

using namespace services;

// "[Profile0]\r\nPath=<value>\r\n" with value "Profiles/äbc€.default".
const std::wstring kValue = platform::FromUtf8("Profiles/\xC3\xA4" "bc\xE2\x82\xAC.default");

std::string Utf16Le(const std::wstring& text) {
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>((c >> 8) & 0xFF);
    }
    return bytes;
}

TEST(IniReader, ReadsEveryEncodingAWriterMayChoose) {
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
    const std::string emoji("\xFF\xFE\x3D\xD8\x00\xDE", 6);         // U+1F600
    const std::string loneHigh("\xFF\xFE\x3D\xD8" "a\x00", 6);       // U+D83D then "a"

    EXPECT_EQ(DecodeIniText(emoji), platform::FromUtf8("\xF0\x9F\x98\x80"));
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
    for (const auto& c : cases) EXPECT_EQ(ReadIniValue(c.text, L"Profile0", L"Path"), c.expected) << c.what;
}

TEST(ReadFirstProfilePath, ReadsProfile0OrGivesNothing) {
    fake::FakeSystem sys;
    sys.PutFile(L"C:\\ff\\profiles.ini", "[General]\nStartWithLastProfile=1\n\n[Profile0]\nName=default\nIsRelative=1\n"
                                        "Path=Profiles/abcd1234.default\n");
    sys.PutFile(L"C:\\other\\profiles.ini", "[Profile1]\nPath=Profiles/x.default\n");
    sys.PutFile(L"C:\\held\\profiles.ini", "[Profile0]\nPath=x\n");
    sys.Lock(L"C:\\held\\profiles.ini");

    EXPECT_EQ(ReadFirstProfilePath(sys, L"C:\\ff\\profiles.ini"), L"Profiles/abcd1234.default");
    EXPECT_EQ(ReadFirstProfilePath(sys, L"C:\\other\\profiles.ini"), L"");
    EXPECT_EQ(ReadFirstProfilePath(sys, L"C:\\held\\profiles.ini"), L"");
    EXPECT_EQ(ReadFirstProfilePath(sys, L"C:\\missing\\profiles.ini"), L"");
}

}  // namespace

/*
 * Checks the update rules through their public functions. ParseUpdateInfo reads meta name and
 * content pairs from a page into an UpdateInfo, and PageText reduces a page to readable text.
 * CompareVersions orders dotted version strings. IsWebAddress, RedirectTrail, DownloadFileName and
 * AddressFileName decide which addresses are followed and what name a download is saved under.
 * Most tests are tables of inputs with expected results and share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/UpdateInfo.h"
#include "app/VersionNumber.h"
#include "app/WebAddress.h"
#include "platform/Text.h"

namespace {

using app::ParseUpdateInfo;

// Converts wide text to UTF-8 for trace and failure messages, which gtest prints as narrow
// strings.
std::string Utf8(std::wstring_view text) { return platform::ToUtf8(text); }

TEST(UpdateInfoPage, ReadsTheValuesAsServersWriteThem) {
    struct Case {
        const char* page;
        std::wstring version;
    };
    // The rows show several matching rules. Tag and attribute names match in any case, and quotes
    // are optional. Spaces, tabs, newlines and extra attributes may come in any order. A metadata
    // tag is not taken for meta, and the first matching tag wins. A missing content gives empty
    // text, and a page cut off inside the value keeps what was read.
    const Case cases[] = {
        {R"(<META NAME="mxVersion" CONTENT="1.2.0">)", L"1.2.0"},
        {R"(<meta name='mxversion' content='1.2.0' />)", L"1.2.0"},
        {R"(<Meta Name=mxVersion Content=1.2.0>)", L"1.2.0"},
        {"<meta\n\tcontent = \"1.2.0\"  http-equiv=\"x\" name = \"mxVersion\" >", L"1.2.0"},
        {R"(<meta name="mxVersion" content="">)", L""},
        {R"(<metadata name="mxVersion" content="9.9"><meta name="mxVersion" content="1.2.0">)", L"1.2.0"},
        {R"(<meta name="mxVersion" content="1.2.0"><meta name="mxVersion" content="7.0">)", L"1.2.0"},
        {R"(<meta name="mxVersion">)", L""},
        {R"(<meta name="mxVersion" content="1.2.0)", L"1.2.0"},  // cut off at the end
        {R"(<p>mxVersion 5.0</p>)", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(ParseUpdateInfo(c.page).version, c.version);
    }
}

TEST(UpdateInfoPage, ReadsEveryTagAndDecodesEntities) {
    // The later mxProduct and the unknown mxUnknown are ignored, so product keeps its first value.
    // Entities are decoded in every value, including inside the download address.
    const app::UpdateInfo info = ParseUpdateInfo(
        "<html><head>\r\n"
        "<META NAME=\"mxAuthor\" CONTENT=\"Tallowbox &amp; friends\">\r\n"
        "<META NAME=\"mxEmail\" CONTENT=\"support@example.test\">\r\n"
        "<META NAME=\"mxClientSideName\" CONTENT=\"Update.exe\">\r\n"
        "<META NAME=\"mxDownload\" CONTENT=\"http://example.test/get?a=1&amp;b=2\">\r\n"
        "<META NAME=\"mxProduct\" CONTENT=\"Tallowbox\">\r\n"
        "<META NAME=\"mxRedirection\" CONTENT=\"http://mirror.test/update.html\">\r\n"
        "<META NAME=\"mxRunParameters\" CONTENT=\"/silent\">\r\n"
        "<META NAME=\"mxVersion\" CONTENT=\"1.2.0\">\r\n"
        "<META NAME=\"mxUnknown\" CONTENT=\"x\">\r\n"
        "<META NAME=\"mxProduct\" CONTENT=\"caf\xC3\xA9 &#8364;\">\r\n"
        "</head></html>");
    EXPECT_EQ(info.author, L"Tallowbox & friends");
    EXPECT_EQ(info.email, L"support@example.test");
    EXPECT_EQ(info.clientSideName, L"Update.exe");
    EXPECT_EQ(info.download, L"http://example.test/get?a=1&b=2");
    EXPECT_EQ(info.product, L"Tallowbox");
    EXPECT_EQ(info.redirection, L"http://mirror.test/update.html");
    EXPECT_EQ(info.runParameters, L"/silent");
    EXPECT_EQ(info.version, L"1.2.0");
    // On its own, the second product tag shows that values are read as UTF-8 and that numeric
    // character references are decoded to wide characters.
    EXPECT_EQ(ParseUpdateInfo("<meta name=mxProduct content=\"caf\xC3\xA9 &#8364;\">").product, L"caf\u00E9 \u20AC");
}

TEST(UpdateInfoPage, ReadableTextLeavesOutMarkupAndScripts) {
    // Script and style bodies are dropped whole, so the '<' inside the script text does not start
    // a tag. Entities are decoded, and the source newline between the two elements is kept.
    EXPECT_EQ(app::PageText("<html><head><script>alert('x<y')</script><STYLE>p{}</STYLE></head>"
                            "<body><h1>What&apos;s new</h1>\n<p>Faster &lt;copies&gt;</p></body></html>"),
              L"What's new\nFaster <copies>");
    // An unclosed tag at the end is dropped with everything after its '<', which leaves the space
    // before it.
    EXPECT_EQ(app::PageText("text <unclosed"), L"text ");
}

TEST(VersionNumbers, CompareInDottedNumberForm) {
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        int order;
    };
    // Each row is also checked with its sides swapped. Parts compare as numbers, so 10 beats 9.
    // Missing parts count as zero, and leading zeros and a letter suffix are ignored. Twenty-digit
    // parts, beyond 64-bit range, still order correctly.
    const Case cases[] = {
        {L"1.10.0", L"1.9.9", 1}, {L"1.1", L"1.1.0", 0},   {L"1.1.0", L"1.1.0", 0},  {L"1.1.1", L"1.1.0", 1},
        {L"1.0.9", L"1.1.0", -1}, {L"2", L"1.99.99", 1},   {L"01.01.00", L"1.1", 0}, {L"1.1.0b", L"1.1.0", 0},
        {L"1.1.0.1", L"1.1", 1},  {L"99999999999999999999.0", L"99999999999999999998.9", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Utf8(c.a) << " vs " << Utf8(c.b));
        EXPECT_EQ(app::CompareVersions(c.a, c.b), c.order);
        EXPECT_EQ(app::CompareVersions(c.b, c.a), -c.order);
    }
    EXPECT_TRUE(app::IsVersion(L"1.2"));
    EXPECT_FALSE(app::IsVersion(L""));
    EXPECT_FALSE(app::IsVersion(L"v1.2"));
}

TEST(UpdateAddresses, OnlyWebAddressesAreFollowed) {
    for (const wchar_t* good : {L"http://example.test/update.html", L"HTTPS://example.test", L"http://127.0.0.1:8080/x"})
        EXPECT_TRUE(app::IsWebAddress(good)) << Utf8(good);
    // Only http and https, in any case, with a non-empty host free of spaces are accepted.
    for (const wchar_t* bad : {L"file:///C:/Windows/evil.exe", L"ftp://example.test/x", L"\\\\server\\share\\x.exe",
                               L"http://", L"http:///path", L"http://exa mple.test/", L"C:\\x.exe", L"javascript:x"})
        EXPECT_FALSE(app::IsWebAddress(bad)) << Utf8(bad);
}

TEST(UpdateAddresses, RedirectionsStopAtFiveAndAtALoop) {
    app::RedirectTrail trail(L"http://a.test/0");
    // Exactly kMaxRedirections hops after the start address are accepted; the next one is refused.
    for (int i = 1; i <= app::kMaxRedirections; ++i) EXPECT_TRUE(trail.Follow(L"http://a.test/" + std::to_wstring(i)));
    EXPECT_FALSE(trail.Follow(L"http://a.test/6"));

    app::RedirectTrail loop(L"http://a.test/0");
    EXPECT_TRUE(loop.Follow(L"http://a.test/1"));
    // The start address in another case still counts as a loop. Refused hops leave Current at the
    // last accepted one.
    EXPECT_FALSE(loop.Follow(L"HTTP://A.TEST/0"));
    EXPECT_FALSE(loop.Follow(L"file:///C:/x"));
    EXPECT_EQ(loop.Current(), L"http://a.test/1");
}

TEST(UpdateAddresses, DownloadNamesAreBareFileNames) {
    struct Case {
        const wchar_t* given;
        const wchar_t* saved;  // null: refused
    };
    // Directory, drive and UNC prefixes are cut down to the last component. A result that is empty
    // or "..", a reserved device name with or without extension or trailing spaces (COM10 is not
    // one), a trailing dot or space, and forbidden or control characters are all refused.
    const Case cases[] = {
        {L"Update.exe", L"Update.exe"},
        {L"..\\..\\evil.exe", L"evil.exe"},
        {L"C:\\Windows\\System32\\evil.exe", L"evil.exe"},
        {L"C:evil.exe", L"evil.exe"},
        {L"/tmp/../evil.exe", L"evil.exe"},
        {L"\\\\server\\share\\evil.exe", L"evil.exe"},
        {L"", nullptr},
        {L"..", nullptr},
        {L"folder\\", nullptr},
        {L"folder\\..", nullptr},
        {L"CON", nullptr},
        {L"con.exe", nullptr},
        {L"LPT1", nullptr},
        {L"nul .txt", nullptr},
        {L"com1.exe", nullptr},
        {L"COM10.exe", L"COM10.exe"},
        {L"evil.exe.", nullptr},
        {L"evil.exe ", nullptr},
        {L"a|b.exe", nullptr},
        {L"a?.exe", nullptr},
        {L"a\tb.exe", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.given));
        const auto name = app::DownloadFileName(c.given);
        if (c.saved) {
            ASSERT_TRUE(name.has_value());
            EXPECT_EQ(*name, c.saved);
        } else {
            // gtest builds this message only on failure, that is when name holds a value, so the
            // dereference is reached only then.
            EXPECT_FALSE(name.has_value()) << Utf8(name->c_str());
        }
    }
    // A 201-character name is refused, so the length limit is at most 200.
    EXPECT_FALSE(app::DownloadFileName(std::wstring(201, L'a')).has_value());
    // The result is the last path segment without query and fragment; an address with no path
    // gives empty text.
    EXPECT_EQ(app::AddressFileName(L"http://a.test/files/Setup.exe?x=1#y"), L"Setup.exe");
    EXPECT_EQ(app::AddressFileName(L"http://a.test"), L"");
}

}  // namespace

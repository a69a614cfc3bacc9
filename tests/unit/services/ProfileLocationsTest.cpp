/*
 * Tests how CandidateFolders builds a browser's profile folder candidates for each search order
 * from a generation string, a drive, a user name and an app-data folder, and how JoinSearchList
 * joins them with semicolons. The constants are the Firefox candidates expected for user "joe" on
 * drive "C:" with app data "C:\AD". The cases show that only generations "5" and "6" fill the
 * first slot, and that the order decides which of the local and roaming folders comes first.
 */
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "services/ProfileLocations.h"

namespace {

using namespace services;

// The app-data folder passed in as "C:\AD", joined with Firefox's sub path.
const std::wstring kAppData = L"C:\\AD\\Mozilla\\Firefox";
const std::wstring kXpRoaming = L"C:\\Documents and Settings\\joe\\Application Data\\Mozilla\\Firefox";
const std::wstring kXpLocal = L"C:\\Documents and Settings\\joe\\Local Settings\\Application Data\\Mozilla\\Firefox";
const std::wstring kVistaLocal = L"C:\\Users\\joe\\AppData\\Local\\Mozilla\\Firefox";
const std::wstring kVistaRoaming = L"C:\\Users\\joe\\AppData\\Roaming\\Mozilla\\Firefox";

// Generations other than "5" and "6" leave the first slot empty and fall back to the "Documents
// and Settings" folders: Standard with "10" gives "", roaming, then local. OperaPath has no
// app-data slot on "5" or "6", yet "7" still yields an empty first entry.
TEST(CandidateFolders, EachPageSearchesItsFoldersInItsOrderOnEveryGeneration) {
    const struct {
        SearchOrder order;
        std::wstring generation;
        std::vector<std::wstring> expected;
    } cases[] = {
        {SearchOrder::InternetExplorerBackup, L"5", {kAppData, kXpRoaming}},
        {SearchOrder::InternetExplorerBackup, L"6", {kAppData, kVistaLocal}},
        {SearchOrder::InternetExplorerBackup, L"10", {L"", kXpRoaming}},
        {SearchOrder::FirefoxBackup, L"5", {kAppData, kXpLocal, kXpRoaming}},
        {SearchOrder::FirefoxBackup, L"6", {kAppData, kVistaLocal, kVistaRoaming}},
        {SearchOrder::FirefoxBackup, L"4", {L"", kXpLocal, kXpRoaming}},
        {SearchOrder::Standard, L"5", {kAppData, kXpRoaming, kXpLocal}},
        {SearchOrder::Standard, L"6", {kAppData, kVistaLocal, kVistaRoaming}},
        {SearchOrder::Standard, L"10", {L"", kXpRoaming, kXpLocal}},
        {SearchOrder::OperaPath, L"5", {kXpRoaming, kXpLocal}},
        {SearchOrder::OperaPath, L"6", {kVistaLocal, kVistaRoaming}},
        {SearchOrder::OperaPath, L"7", {L"", kXpLocal}},
    };
    for (const auto& c : cases) {
        // The braced arguments are generation, drive, user name and app data, in that order.
        EXPECT_EQ(CandidateFolders(c.order, {c.generation, L"C:", L"joe", L"C:\\AD"}, Browser::Firefox), c.expected)
            << "order " << static_cast<int>(c.order) << ", generation " << platform::ToUtf8(c.generation);
    }
}

// Only the first candidate is checked: with Standard on "6" it is the app-data folder joined with
// the browser's own sub path.
TEST(CandidateFolders, EveryBrowserHasItsOwnSubPath) {
    const struct {
        Browser browser;
        std::wstring appDataCandidate;
    } cases[] = {
        {Browser::InternetExplorer, L"C:\\AD\\Microsoft\\Internet Explorer"},
        {Browser::Firefox, L"C:\\AD\\Mozilla\\Firefox"},
        {Browser::Opera, L"C:\\AD\\Opera\\Opera\\profile"},
        {Browser::Safari, L"C:\\AD\\Apple Computer\\Safari"},
        {Browser::Chrome, L"C:\\AD\\Google\\Chrome\\User Data\\Default"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CandidateFolders(SearchOrder::Standard, {L"6", L"C:", L"joe", L"C:\\AD"}, c.browser).front(),
                  c.appDataCandidate);
}

// Empty pieces are not replaced: an empty app data leaves a leading backslash and an empty user
// name leaves a doubled one.
TEST(CandidateFolders, WithoutUserNameOrAppDataThePiecesAreJoinedAsTheyAre) {
    const auto candidates = CandidateFolders(SearchOrder::Standard, {L"6", L"C:", L"", L""}, Browser::Firefox);

    const std::vector<std::wstring> expected{L"\\Mozilla\\Firefox", L"C:\\Users\\\\AppData\\Local\\Mozilla\\Firefox",
                                             L"C:\\Users\\\\AppData\\Roaming\\Mozilla\\Firefox"};
    EXPECT_EQ(candidates, expected);
}

// An empty entry still gets its separator, so the leading ";" keeps the empty first slot's place,
// and a single entry gets none.
TEST(JoinSearchList, KeepsEmptyEntries) {
    EXPECT_EQ(JoinSearchList({L"", L"C:\\a", L"C:\\b"}), L";C:\\a;C:\\b");
    EXPECT_EQ(JoinSearchList({L"C:\\a"}), L"C:\\a");
}

}  // namespace

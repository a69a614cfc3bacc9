/*
 * Turns a row of the safe-browser table into a lookup and a copy. ChosenSafeBrowser maps a list
 * index to its row, and FindSafeBrowser searches for the settings file in the standard order.
 * SafeHome removes the row's homeTail to reach the folder that holds the tree. CopySafeBrowser
 * then either runs Internet Explorer's item steps or copies the whole tree into the location.
 */
#include "browsers/safe/SafeBrowsers.h"

#include "browsers/ie/IeFolders.h"
#include "browsers/safe/SafeIeSteps.h"
#include "services/CreateFolderPath.h"
#include "services/TextReplace.h"

namespace browsers {

// An index of -1 (no choice) or 5 (one past the five rows) gives null.
const SafeBrowser* ChosenSafeBrowser(int itemIndex) {
    const std::span<const SafeBrowser> rows(kSafeBrowsers);
    if (itemIndex < 0 || itemIndex >= static_cast<int>(rows.size())) return nullptr;
    return &rows[itemIndex];
}

services::PageEnvironment FindSafeBrowser(platform::System& system, const SafeBrowser& browser) {
    return services::WorkOutPageEnvironment(system, browser.browser, services::SearchOrder::Standard);
}

std::wstring SafeHome(const services::PageEnvironment& found, const SafeBrowser& browser) {
    return services::ReplaceAllIgnoreCase(found.settingsFilePath, browser.homeTail);
}

// Copied onto a missing location, the tree would become the location itself.
bool CopySafeBrowser(app::JobPage& page, platform::System& system, const SafeBrowser& browser,
                     const services::PageEnvironment& found, const std::wstring& location) {
    services::CreateFolderPath(system, location);
    // Internet Explorer's source is empty because each of its steps carries its own folder parent.
    if (browser.browser == services::Browser::InternetExplorer)
        return app::ProcessSteps(page, system, SafeIeBackupSteps(ie::WorkOutIeFolders(found)),
                                 {L"", location + L"\\", location});
    // For Chrome, "C:\L\Google\Chrome\User Data\Default\Bookmarks" less its homeTail gives
    // "C:\L\Google\Chrome", so the tree is "C:\L\Google\Chrome\User Data".
    const std::wstring tree = SafeHome(found, browser) + L"\\" + browser.tree;
    // A result of zero from CopyFolderAs counts as success.
    return app::CopyFolderAs(browser.copy, page, system, tree, location) == 0;
}

}  // namespace browsers

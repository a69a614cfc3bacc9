#include "browsers/safe/SafeBrowsers.h"

#include "services/TextReplace.h"

namespace browsers {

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

}  // namespace browsers

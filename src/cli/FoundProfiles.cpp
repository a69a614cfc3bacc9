/*
 * Finds the profiles the backup pages would use, as ProfileLine values of word, name and folder. A
 * browser with its own pages gets at most one line, from the settings folder its page-environment
 * search finds. A Chrome or Firefox family browser gets its family's list instead, gathered only
 * at the family's leading entry so the shared list appears once. LineOf and NamesProfile give the
 * shape and matching that "list" and --profile rely on.
 */
#include "cli/FoundProfiles.h"

#include "browsers/chrome/ChromeFamily.h"
#include "browsers/firefox/FirefoxFamily.h"
#include "platform/Text.h"
#include "services/FileChecks.h"
#include "services/PageEnvironment.h"

namespace cli {

namespace {

std::wstring WithoutTrailingSeparator(std::wstring folder) {
    while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
    return folder;
}

std::wstring LastPart(const std::wstring& folder) {
    const std::size_t separator = folder.find_last_of(L"\\/");
    // "C:\a\b" gives "b"; a folder with no separator comes back whole.
    return separator == std::wstring::npos ? folder : folder.substr(separator + 1);
}

// The folder the browser's backup page reads.
std::wstring ProfileFolder(platform::System& system, const CommandBrowser& browser) {
    const bool ie = browser.browser == services::Browser::InternetExplorer;
    const services::PageEnvironment found = services::WorkOutPageEnvironment(
        system, browser.browser, ie ? services::SearchOrder::InternetExplorerBackup : services::SearchOrder::Standard);
    // Empty when the settings file was not found, which FindProfiles treats as no profile.
    return found.SettingsFileFound() ? found.settingsFolder : L"";
}

// The list the backup page of the family shows.
services::ProfileList FamilyList(platform::System& system, services::Browser family) {
    // Any family other than Firefox gets the Chrome family's list.
    return family == services::Browser::Firefox
               ? browsers::ListFirefoxFamily(system, services::SearchOrder::FirefoxBackup)
               : browsers::ListChromeFamily(system);
}

// The family is listed once, where its first browser stands.
bool LeadsFamily(const CommandBrowser& browser) {
    // Only called for entries with a family, so the view is never built from nullptr.
    const std::wstring_view family = browser.family;
    return family == services::ChromiumBrowsers().front().name || family == services::FirefoxBrowsers().front().name;
}

}  // namespace

std::vector<ProfileLine> FindProfiles(platform::System& system, const CommandBrowser& browser) {
    const std::wstring folder = WithoutTrailingSeparator(ProfileFolder(system, browser));
    // A found settings folder that no longer exists also gives no profile.
    if (folder.empty() || !services::FolderExists(system, folder)) return {};
    // The profile's name is its folder's last part, e.g. a folder ending "\Default" gives
    // "Default".
    return {{browser.name, LastPart(folder), folder}};
}

std::vector<ProfileLine> ListProfiles(platform::System& system) {
    std::vector<ProfileLine> lines;
    for (const CommandBrowser& browser : CommandBrowsers()) {
        if (!browser.family) {
            const std::vector<ProfileLine> found = FindProfiles(system, browser);
            lines.insert(lines.end(), found.begin(), found.end());
        } else if (LeadsFamily(browser)) {
            for (const services::BrowserProfile& profile : FamilyList(system, browser.browser).profiles)
                lines.push_back(LineOf(profile));
        }
    }
    return lines;
}

ProfileLine LineOf(const services::BrowserProfile& profile) {
    const std::wstring folder = WithoutTrailingSeparator(profile.folder);
    // A family profile without a name takes its folder's last part, as the pages' own single
    // profiles do.
    return {WordOf(profile.browser->name), profile.name.empty() ? LastPart(folder) : profile.name, folder};
}

// Matches the name, the whole folder or its last part, so --profile "default" finds a profile
// whose folder ends in "\default".
bool NamesProfile(const ProfileLine& profile, const std::wstring& wanted) {
    return platform::EqualsIgnoreCase(profile.name, wanted) || platform::EqualsIgnoreCase(profile.folder, wanted) ||
           platform::EqualsIgnoreCase(LastPart(profile.folder), wanted);
}

}  // namespace cli

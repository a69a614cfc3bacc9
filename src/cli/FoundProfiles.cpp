#include "cli/FoundProfiles.h"

#include "platform/Text.h"
#include "services/FileChecks.h"
#include "services/FirefoxProfileFolder.h"
#include "services/PageEnvironment.h"
#include "services/ProfilesIni.h"

namespace cli {

namespace {

std::wstring WithoutTrailingSeparator(std::wstring folder) {
    while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/')) folder.pop_back();
    return folder;
}

std::wstring LastPart(const std::wstring& folder) {
    const std::size_t separator = folder.find_last_of(L"\\/");
    return separator == std::wstring::npos ? folder : folder.substr(separator + 1);
}

// The folder the browser's backup page reads.
std::wstring ProfileFolder(platform::System& system, const CommandBrowser& browser) {
    const bool firefox = browser.browser == services::Browser::Firefox;
    const bool ie = browser.browser == services::Browser::InternetExplorer;
    const services::PageEnvironment found = services::WorkOutPageEnvironment(
        system, browser.browser,
        firefox ? services::SearchOrder::FirefoxBackup
                : ie ? services::SearchOrder::InternetExplorerBackup : services::SearchOrder::Standard);
    if (!found.SettingsFileFound()) return L"";
    if (!firefox) return found.settingsFolder;
    return services::FirefoxProfileFolder(found.settingsFolder,
                                          services::ReadProfileInUsePath(system, found.settingsFilePath));
}

}  // namespace

std::vector<ProfileLine> FindProfiles(platform::System& system, const CommandBrowser& browser) {
    const std::wstring folder = WithoutTrailingSeparator(ProfileFolder(system, browser));
    if (folder.empty() || !services::FolderExists(system, folder)) return {};
    return {{browser.name, LastPart(folder), folder}};
}

bool NamesProfile(const ProfileLine& profile, const std::wstring& wanted) {
    return platform::EqualsIgnoreCase(profile.name, wanted) || platform::EqualsIgnoreCase(profile.folder, wanted) ||
           platform::EqualsIgnoreCase(LastPart(profile.folder), wanted);
}

}  // namespace cli

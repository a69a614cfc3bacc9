#include "services/PageEnvironment.h"

#include "services/Environment.h"
#include "services/FileChecks.h"
#include "services/TextReplace.h"

namespace services {

PageEnvironment WorkOutPageEnvironment(platform::System& system, Browser browser, SearchOrder order) {
    PageEnvironment page;
    page.user = GetLoggedOnUserName(system);
    page.drive = GetWindowsDrive(system);
    page.appData = GetSpecialFolderPath(system);
    page.generation = WindowsGeneration(system);
    page.settingsFileName = SettingsFileName(browser);
    page.candidates = CandidateFolders(order, {page.generation, page.drive, page.user, page.appData}, browser);
    page.settingsFilePath = SearchFileInDirs(system, page.settingsFileName, JoinSearchList(page.candidates));
    if (page.SettingsFileFound())
        page.settingsFolder = ReplaceAllIgnoreCase(page.settingsFilePath, page.settingsFileName);
    return page;
}

}  // namespace services

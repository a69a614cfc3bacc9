#include "services/PageEnvironment.h"

#include "services/Environment.h"
#include "services/FileChecks.h"
#include "services/TextReplace.h"

namespace services {

namespace {

// The first candidate that holds mark (or, for an empty mark, that is a
// folder), ending with "\"; empty when none does. As with the settings file,
// every occurrence of the mark goes from the path found.
std::wstring FolderHolding(platform::System& system, const std::wstring& mark,
                           const std::vector<std::wstring>& candidates) {
    if (!mark.empty()) {
        const std::wstring found = SearchFileInDirs(system, mark, JoinSearchList(candidates));
        return found.empty() ? found : ReplaceAllIgnoreCase(found, mark);
    }
    for (const std::wstring& candidate : candidates)
        if (!candidate.empty() && FolderExists(system, candidate))
            return candidate.back() == L'\\' ? candidate : candidate + L'\\';
    return {};
}

}  // namespace

PageEnvironment WorkOutPageEnvironment(platform::System& system, Browser browser, SearchOrder order) {
    PageEnvironment page;
    page.user = GetLoggedOnUserName(system);
    page.drive = GetWindowsDrive(system);
    page.appData = GetSpecialFolderPath(system);
    page.generation = WindowsGeneration(system);
    page.settingsFileName = SettingsFileName(browser);
    page.candidates = CandidateFolders(order, {page.generation, page.drive, page.user, page.appData}, browser);
    page.settingsFilePath = SearchFileInDirs(system, page.settingsFileName, JoinSearchList(page.candidates));
    if (page.SettingsFileFound()) {
        page.settingsFolder = ReplaceAllIgnoreCase(page.settingsFilePath, page.settingsFileName);
        return page;
    }
    // A fresh browser: its folder is known by what it writes at its first start,
    // and the settings file would lie there.
    for (const std::wstring& mark : FirstStartMarks(browser)) {
        page.settingsFolder = FolderHolding(system, mark, page.candidates);
        if (page.settingsFolder.empty()) continue;
        page.settingsFilePath = page.settingsFolder + page.settingsFileName;
        break;
    }
    return page;
}

}  // namespace services

#pragma once
// The values a browser page works out afresh at the start of every job, and
// the settings folder that its settings-file search finds.
#include <string>
#include <vector>

#include "platform/System.h"
#include "services/ProfileLocations.h"

namespace services {

struct PageEnvironment {
    std::wstring user;                      // empty when the logon name cannot be read
    std::wstring drive;                     // "C:"
    std::wstring appData;                   // empty when the shell cannot give it
    std::wstring generation;                // "5", "6" or another number
    std::wstring settingsFileName;          // "profiles.ini" and the like
    std::vector<std::wstring> candidates;   // in search order; an entry may be empty
    std::wstring settingsFilePath;          // the file found, or where it belongs in a folder found by the
                                            // browser's first-start mark; empty when neither was found
    std::wstring settingsFolder;            // that path less every occurrence of the file name; ends with "\"

    bool SettingsFileFound() const { return !settingsFilePath.empty(); }
};

// Reads the environment, builds the browser's candidates in the page's order
// and searches them for the browser's settings file; where no candidate holds
// it, for the browser's first-start marks (FirstStartMarks) in the same order. Throws
// platform::SystemError when the Windows directory cannot be read.
PageEnvironment WorkOutPageEnvironment(platform::System& system, Browser browser, SearchOrder order);

}  // namespace services

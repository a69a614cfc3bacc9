#pragma once
// The profiles the pages would work on, for "list" and --profile: the Chrome
// and Firefox pages offer every profile of their family in their list; the
// pages of every other browser use one profile, the one their settings-file
// search finds.
#include <vector>

#include "cli/CommandBrowsers.h"
#include "cli/RunReport.h"
#include "platform/System.h"
#include "services/BrowserProfiles.h"

namespace cli {

// The one profile of a browser whose pages are its own; none when its
// settings file or profile folder is not there. Throws platform::SystemError
// when the Windows directory cannot be read.
std::vector<ProfileLine> FindProfiles(platform::System& system, const CommandBrowser& browser);

// Every profile "list" names, browser by browser.
std::vector<ProfileLine> ListProfiles(platform::System& system);

// A family profile as "list" names it: the browser's word, the profile's
// name (its folder's when it has none) and its folder.
ProfileLine LineOf(const services::BrowserProfile& profile);

// Whether wanted names this profile: its name or its folder, whole or last part, ignoring letter case.
bool NamesProfile(const ProfileLine& profile, const std::wstring& wanted);

}  // namespace cli

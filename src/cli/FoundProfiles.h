#pragma once
// The profiles the pages would work on, for "list" and --profile: today each
// browser's pages use one profile, the one its settings-file search finds.
#include <vector>

#include "cli/CommandBrowsers.h"
#include "cli/RunReport.h"
#include "platform/System.h"

namespace cli {

// None when the browser's settings file or profile folder is not there.
// Throws platform::SystemError when the Windows directory cannot be read.
std::vector<ProfileLine> FindProfiles(platform::System& system, const CommandBrowser& browser);

// Whether wanted names this profile: its name or its folder, whole or last part, ignoring letter case.
bool NamesProfile(const ProfileLine& profile, const std::wstring& wanted);

}  // namespace cli

#pragma once
// Firefox's list of profiles, "profiles.ini".
#include <string>

#include "platform/System.h"

namespace services {

// The "Path" value of section "Profile0", as stored (a relative value stays
// relative); empty when the file cannot be read or has no such value.
std::wstring ReadFirstProfilePath(platform::System& system, const std::wstring& iniPath);

}  // namespace services

#pragma once
// Firefox's list of profiles, "profiles.ini", and which of them Firefox uses.
#include <string>

#include "platform/System.h"

namespace services {

// The "Path" value of section "Profile0", as stored (a relative value stays
// relative); empty when the file cannot be read or has no such value.
std::wstring ReadFirstProfilePath(platform::System& system, const std::wstring& iniPath);

// The path value, as stored, of the profile Firefox starts with: the "Default"
// of the first "[Install…]" section of "profiles.ini" that has one (a Firefox
// of 2019 or later names its profile there); else the first such "Default" of
// "installs.ini" beside it, whose sections carry the installation's name
// alone; else the "Path" of the first "[Profile…]" section marked
// "Default=1"; else ReadFirstProfilePath. With a single "Profile0" and no
// install section this is ReadFirstProfilePath's value.
std::wstring ReadProfileInUsePath(platform::System& system, const std::wstring& profilesIniPath);

}  // namespace services

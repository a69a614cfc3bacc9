#pragma once
// What every page asks of the system before it looks for its browser: who is
// logged on, where Windows lives, the roaming Application Data folder and the
// Windows generation.
#include <string>

#include "platform/System.h"

namespace services {

// The logon name (at most 256 characters); empty when it cannot be read.
std::wstring GetLoggedOnUserName(platform::System& system);

// The drive of the Windows directory: "C:", or "\\server\share" for a network
// share. Throws platform::SystemError when the directory cannot be read.
std::wstring GetWindowsDrive(platform::System& system);

// The roaming Application Data folder (CSIDL_APPDATA, the only folder the
// program asks for), without a trailing "\"; empty when the shell cannot give it.
std::wstring GetSpecialFolderPath(platform::System& system);

// The Windows major version as decimal text: "5", "6" or any other.
std::wstring WindowsGeneration(platform::System& system);

}  // namespace services

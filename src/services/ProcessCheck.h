#pragma once
#include <string>

#include "platform/System.h"

namespace services {

// True when a running process's executable file name (the part after the last
// "\" or ":") is exeName, with a to z matched regardless of case and every
// other character exactly. False when no process snapshot can be taken.
bool IsProcessRunning(platform::System& system, const std::wstring& exeName);

}  // namespace services

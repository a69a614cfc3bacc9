#pragma once
#include <cstdint>
#include <string>

#include "platform/System.h"

namespace services {

// Makes the folder and every missing folder above it, one level at a time
// from the root down, as a backup needs its location before the first copy:
// a single-file copy makes no folders, and a shell copy onto a missing folder
// would become that folder instead of going into it. Returns 0 when the
// folder is there at the end, else the system's error for the first folder
// that could not be made.
std::uint32_t CreateFolderPath(platform::System& system, const std::wstring& path);

}  // namespace services

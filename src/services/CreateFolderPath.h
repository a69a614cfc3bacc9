#pragma once
#include <string>

#include "platform/System.h"

namespace services {

// Makes the folder and every missing folder above it, one level at a time
// from the root down, as a backup needs its location before the first copy:
// a single-file copy makes no folders, and a shell copy onto a missing folder
// would become that folder instead of going into it. What cannot be made is
// left to the copies to fail on.
void CreateFolderPath(platform::System& system, const std::wstring& path);

}  // namespace services

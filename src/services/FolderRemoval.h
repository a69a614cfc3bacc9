#pragma once
// Removes a folder with everything in it, read-only files too.
#include <string>

#include "platform/System.h"

namespace services {

// True when the folder is gone afterwards (or was never there).
bool RemoveFolderTree(platform::System& system, const std::wstring& folder);

}  // namespace services

#pragma once
// Internet Explorer on the safe pages: its thirteen keys and three folders in
// one run with five pauses, in the order of the safe backup layout, walked by
// the same item steps as the Internet Explorer pages.
#include <vector>

#include "app/ItemSteps.h"
#include "browsers/ie/IeFolders.h"

namespace browsers {

// Keys saved into the location, folders copied into it.
std::vector<app::ItemStep> SafeIeBackupSteps(const ie::IeFolders& folders);
// Keys restored from the hive files that are there, folders merged back; the
// backup's own cookie index stays out.
std::vector<app::ItemStep> SafeIeRestoreSteps(const ie::IeFolders& folders);

}  // namespace browsers

#pragma once
// One file of an item, copied whole: a database goes with the journal beside
// it, and lands without a stale one.
#include <string>

#include "platform/System.h"

namespace services {

// Copies fromFolder + name over toFolder + name. A name with a sub-folder
// ("Network\Cookies") lands in that sub-folder of toFolder, made when the file
// is there to copy. Once the file is written, its "<name>-wal" and
// "<name>-journal" follow when the source has them (after a crash they hold
// committed data), and any "<name>-wal", "<name>-journal" or "<name>-shm" at
// the target that did not come with it is deleted: left beside the new file,
// an old journal would be applied to it on the next start and damage it.
// Returns false when something that is there was not copied, or a stale
// companion could not be deleted; a missing file is nothing to copy.
bool CopyItemFile(platform::System& system, const std::wstring& fromFolder, const std::wstring& toFolder,
                  const std::wstring& name);

}  // namespace services

#pragma once
// One file of an item, copied whole: a database goes with the journal beside
// it, and lands without a stale one.
#include <string>

#include "platform/System.h"
#include "services/CopyProgress.h"

namespace services {

struct ItemFileCopy {
    bool whole = true;     // nothing that is there was left behind
    bool arrived = false;  // the file was there and was copied
    explicit operator bool() const { return whole; }
};

// Copies fromFolder + name over toFolder + name. A name with a sub-folder
// ("Network\Cookies") lands in that sub-folder of toFolder, made when the file
// is there to copy. Once the file is written, its "<name>-wal" and
// "<name>-journal" follow when the source has them (after a crash they hold
// committed data), and any "<name>-wal", "<name>-journal" or "<name>-shm" at
// the target that did not come with it is deleted: left beside the new file,
// an old journal would be applied to it on the next start and damage it.
// Not whole when something that is there was not copied, or a stale
// companion could not be deleted; a missing file is nothing to copy. Each
// such failure goes to failures with the system's error, when given.
ItemFileCopy CopyItemFile(platform::System& system, const std::wstring& fromFolder, const std::wstring& toFolder,
                          const std::wstring& name, CopyProgress* failures = nullptr);

// After a tree of files was copied from savedFolder over liveFolder: the
// "-wal", "-journal" and "-shm" beside each file of liveFolder that came from
// savedFolder without such a companion are deleted, as CopyItemFile deletes
// them. False when one could not be deleted (reported to failures).
bool RemoveStaleCompanions(platform::System& system, const std::wstring& savedFolder, const std::wstring& liveFolder,
                           CopyProgress* failures = nullptr);

}  // namespace services

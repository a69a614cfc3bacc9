#pragma once
// Saving a key of the current user to a hive file and restoring it, under
// the backup and restore privileges.
#include <functional>
#include <string>

#include "platform/System.h"

namespace services {

// Shows a text to the user; the pages connect their plain message box.
using ShowMessage = std::function<void(const std::wstring&)>;

// What became of one key's save or restore.
enum class HiveOutcome {
    Done,
    NothingThere,   // no key to save, no hive file to restore
    Refused,        // the system refused; its text was shown
};

// Saves HKEY_CURRENT_USER\subKey into file. A missing key writes nothing and
// says nothing. The save goes to a temporary file beside file, which replaces
// file in one step once it is complete; a save the system refuses (or a full
// disk) leaves an existing file as it was, removes the temporary one and
// shows the system's text for the error. Throws platform::SystemError when
// the backup privilege cannot be enabled.
HiveOutcome SaveRegistryKeyToFile(platform::System& system, const std::wstring& subKey, const std::wstring& file,
                           const ShowMessage& showMessage);

// Replaces the content of HKEY_CURRENT_USER\subKey by the hive in file. A
// missing file changes nothing and says nothing; a restore the system refuses
// shows the system's text for the error. Throws platform::SystemError when
// the restore privilege cannot be enabled.
HiveOutcome RestoreRegistryKeyFromFile(platform::System& system, const std::wstring& subKey, const std::wstring& file,
                                const ShowMessage& showMessage);

}  // namespace services

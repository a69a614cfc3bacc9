#pragma once
// Saving a key of the current user to a hive file and restoring it, under
// the backup and restore privileges.
#include <functional>
#include <string>

#include "platform/System.h"

namespace services {

// Shows a text to the user; the pages connect their plain message box.
using ShowMessage = std::function<void(const std::wstring&)>;

// Saves HKEY_CURRENT_USER\subKey into file. A missing key writes nothing and
// says nothing. An existing file is replaced only by a complete save, in one
// step; a save the system refuses leaves it as it was and shows the system's
// text for the error. Throws platform::SystemError when the backup privilege
// cannot be enabled.
void SaveRegistryKeyToFile(platform::System& system, const std::wstring& subKey, const std::wstring& file,
                           const ShowMessage& showMessage);

// Replaces the content of HKEY_CURRENT_USER\subKey by the hive in file. A
// missing file changes nothing and says nothing; a restore the system refuses
// shows the system's text for the error. Throws platform::SystemError when
// the restore privilege cannot be enabled.
void RestoreRegistryKeyFromFile(platform::System& system, const std::wstring& subKey, const std::wstring& file,
                                const ShowMessage& showMessage);

}  // namespace services

#pragma once
// A backup job's last step: the manifest of the files it wrote.
#include <string>

#include "app/JobPage.h"
#include "services/Manifest.h"
#include "services/WriteRecord.h"

namespace app {

// Writes the manifest of what the job wrote through record into location
// (the program's version added to facts). Shows the system's reason when it
// cannot be written and returns false; the backup's files stay as they are.
bool WriteBackupManifest(JobPage& page, platform::System& system, const services::WriteRecord& record,
                         services::BackupFacts facts, const std::wstring& location);

}  // namespace app

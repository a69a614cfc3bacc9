/*
 * Writes a backup job's manifest and turns a failed write into a single message to the user.
 */
#include "app/BackupProof.h"

#include "app/BuildSettings.h"
#include "ui/Application.h"

namespace app {

bool WriteBackupManifest(JobPage& page, platform::System& system, const services::WriteRecord& record,
                         services::BackupFacts facts, const std::wstring& location) {
    // facts arrives by value, so setting the version here leaves the caller's copy unchanged.
    facts.version = build::kVersion;
    std::wstring failedPath;
    const std::uint32_t error = services::WriteManifest(system, location, facts, record.Written(), &page.CopyReport(),
                                                        failedPath);
    // A nonzero result is a system error code. The message names the manifest file and the path
    // that failed, and gives the system's text for that code.
    if (error == 0) return true;
    page.App().ShowMessage(L"The backup's manifest \"" + services::ManifestFileName(facts.job) +
                           L"\" could not be written, so this backup cannot be checked.\n\n" + failedPath + L"\n" +
                           system.ErrorText(error));
    return false;
}

}  // namespace app

// Internet Explorer backups and restores through the real program on both
// profile layouts: seeded keys become hive files that hold their values, a
// key that is not there leaves no file, the three folders go into the backup
// and come back byte for byte, all but the cookie index at the top of the
// backup's "Cookies", which keeps the browser's own.

#include "e2e/Driver.h"
#include "e2e/FileTrees.h"
#include "e2e/InternetExplorerSeed.h"
#include "e2e/JobSteps.h"
#include "e2e/Scenario.h"

namespace {

using namespace e2e;

const std::wstring kWork = L"C:\\tallowbox-e2e-ie";
const PageNames kIeBackup{L"Backup", L"Internet Explorer", L"Tallowbox - Backup",
                          L"Welcome to Internet Explorer Backup Wizard"};
const PageNames kIeRestore{L"Restore", L"Internet Explorer", L"Tallowbox - Restore",
                           L"Welcome to Internet Explorer Restore Wizard"};

void InternetExplorerRoundTrip(const std::wstring& exePath, const Layout& layout, bool usersLayout) {
    PinnedWindowsVersion pinned(layout.version);
    const std::wstring backup = kWork + L"\\backups\\ie";
    Scratch scratch({kWork});
    const SeededInternetExplorer ie(layout, usersLayout);

    Program program(exePath);
    RunToFinish(program, kIeBackup, backup);
    ie.ExpectBackup(backup);
    const Tree saved = ReadTree(backup);

    ie.LoseFolders();
    RunToFinish(program, kIeRestore, backup);
    ie.ExpectRestored();
    ExpectSameTree(ReadTree(backup), saved, "backup folder after the restore");

    RunningProgram running(L"iexplore.exe");
    const Tree before = ie.Folders();
    ExpectRefused(program, kIeRestore, backup, L"Please Close Internet Explorer");
    ExpectSameTree(ie.Folders(), before, "the folders after the refusal");
}

}  // namespace

E2E_SCENARIO(internet_explorer_round_trip_generation_6) {
    InternetExplorerRoundTrip(exePath, Generation6(), true);
}

E2E_SCENARIO(internet_explorer_round_trip_generation_5) {
    DocumentsAndSettingsTree tree;
    InternetExplorerRoundTrip(exePath, Generation5(), false);
}

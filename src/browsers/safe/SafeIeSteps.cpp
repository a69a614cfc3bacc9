/*
 * Builds Internet Explorer's step lists for the safe pages. Both lists have the same shape: three
 * folder items, each carrying registry steps, then one item of keys alone. LaterKeys supplies that
 * final run in either direction. The backup list names each folder's parent, while the restore
 * list names the folder it merges into and keeps the backup's "index.dat" out of the cookies.
 */
#include "browsers/safe/SafeIeSteps.h"

#include "browsers/ie/IeKeys.h"

namespace browsers {

namespace {

using app::FolderCopy;
using app::kAlways;
using namespace ie;

// After the sessions: the seven settings keys with their three pauses, the
// toolbar, a pause, the links bar.
std::vector<app::RegistryStep> LaterKeys(KeyDirection direction) {
    // The settings keys come first, so the toolbar and links bar are appended after them.
    std::vector<app::RegistryStep> steps = SettingsSteps(direction);
    steps.insert(steps.end(), {KeyStep(kToolbar, direction), kPause, KeyStep(kLinksBar, direction)});
    return steps;
}

}  // namespace

std::vector<app::ItemStep> SafeIeBackupSteps(const IeFolders& folders) {
    // Each key becomes a save step; the restore list below builds its steps the same way in the
    // other direction.
    const auto save = [](const HiveKey& key) { return KeyStep(key, KeyDirection::Save); };
    // The items run in this order: cookies with autocomplete, favorites, recovery with history,
    // search providers and sessions, then the later keys.
    return {
        {.box = kAlways, .folder = L"Cookies", .folderCopy = FolderCopy::Page, .registry = {save(kAutocomplete)},
         .folderParent = folders.cookiesParent + L"\\"},
        {.box = kAlways, .folder = L"Favorites", .folderCopy = FolderCopy::Page,
         .folderParent = folders.profileFolder + L"\\"},
        {.box = kAlways, .folder = L"Recovery", .folderCopy = FolderCopy::Page,
         .registry = {save(kHistory), save(kSearchProviders), kPause, save(kSessions)},
         .folderParent = folders.dataFolder},
        {.box = kAlways, .registry = LaterKeys(KeyDirection::Save)},
    };
}

// Restore targets are given without a trailing "\", unlike the backup's folder parents.
std::vector<app::ItemStep> SafeIeRestoreSteps(const IeFolders& folders) {
    const auto restore = [](const HiveKey& key) { return KeyStep(key, KeyDirection::Restore); };
    return {
        {.box = kAlways, .folder = L"Cookies", .folderCopy = FolderCopy::Page, .registry = {restore(kAutocomplete)},
         .folderInto = folders.cookiesParent, .leaveOut = L"index.dat"},
        {.box = kAlways, .folder = L"Favorites", .folderCopy = FolderCopy::Page, .folderInto = folders.profileFolder},
        {.box = kAlways, .folder = L"Recovery", .folderCopy = FolderCopy::Page,
         .registry = {restore(kHistory), restore(kSearchProviders), kPause, restore(kSessions)},
         .folderInto = folders.dataFolder},
        {.box = kAlways, .registry = LaterKeys(KeyDirection::Restore)},
    };
}

}  // namespace browsers

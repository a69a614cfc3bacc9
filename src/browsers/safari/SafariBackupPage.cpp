/*
 * Backs up Safari's ticked items into a chosen location. BackUpSafariItems copies three runs, with
 * most items taken from the Safari folder and "Preferences" from the folder above it. The restore
 * page also uses that walk to save live items before it restores. OnNext checks for the settings
 * file, the location and the Safari folder, makes the location, runs the walk through a write
 * record and writes the backup manifest from that record.
 */
#include "browsers/safari/SafariBackupPage.h"

#include "app/BackupProof.h"
#include "browsers/safari/SafariItems.h"
#include "browsers/safari/SafariSteps.h"
#include "services/CreateFolderPath.h"
#include "services/FileChecks.h"
#include "services/PageEnvironment.h"
#include "services/TextReplace.h"

namespace browsers {

bool BackUpSafariItems(app::ItemPage& page, platform::System& system, const services::PageEnvironment& safari,
                       const std::wstring& location) {
    const std::wstring& safariFolder = safari.settingsFolder;
    // No leading "\" is removed, so the trailing one stays: "C:\D\Apple
    // Computer\Safari\Bookmarks.plist" gives "C:\D\Apple Computer\", a source that item names can
    // be appended to directly.
    const std::wstring appleFolder = services::ReplaceAllIgnoreCase(safari.settingsFilePath, L"Safari\\Bookmarks.plist");
    // The location is made first so that folder copies go into it instead of becoming it.
    services::CreateFolderPath(system, location);
    const std::wstring to = location + L"\\";
    // Each ProcessItems call stands before "&& copied", so every run takes place even after an
    // earlier one fails; the result is false if any run failed.
    bool copied = app::ProcessItems(page, system, kSafariBeforePreferences, {safariFolder, to, location});
    copied = app::ProcessItems(page, system, kSafariPreferences, {appleFolder, to, location}) && copied;
    return app::ProcessItems(page, system, kSafariAfterPreferences, {safariFolder, to, location}) && copied;
}

SafariBackupPage::SafariBackupPage(ui::Application& app, platform::System& system)
    : app::ItemPage(app, system,
                    {{L"TForm10", L"Tallowbox - Backup", L"Welcome to Safari Backup Wizard", ui::Picture::BannerSafari},
                     L"Backup the following:", L"Backup location:", kSafariItems}) {}

void SafariBackupPage::OnNext() {
    const services::PageEnvironment safari =
        services::WorkOutPageEnvironment(System(), services::Browser::Safari, services::SearchOrder::Standard);
    if (!safari.SettingsFileFound()) return ShowMessage(L"Settings Files Not Found.");
    if (!RequireLocation()) return;
    // Every "Bookmarks.plist" in the path found goes, so a user or folder name
    // holding that name leaves a Safari folder that is not there.
    const std::wstring& safariFolder = safari.settingsFolder;
    if (!services::FolderExists(System(), safariFolder)) return ShowMessage(L"Profile Folder Not Found.");
    // MakeLocation comes only after every check has passed, so a failed check creates no folder.
    if (!MakeLocation()) return;
    // The record stands in for System during the walk, so the manifest can list what was written.
    services::WriteRecord record(System());
    BackUpSafariItems(*this, record, safari, Location());
    app::WriteBackupManifest(*this, System(), record, {L"Safari", L"Safari", safariFolder}, Location());
    // Done follows the manifest, which describes the finished copy.
    Done();
}

}  // namespace browsers

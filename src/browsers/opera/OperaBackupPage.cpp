/*
 * Backs up Opera's profile files and folders into a location, with "Mail / Feeds" taken from the
 * Opera folder beside the profile. BackUpOperaItems makes the location and walks the three tables,
 * each with the source it needs; it serves this page and the restore page's save. OnNext checks
 * the settings file, the location and the profile folder, makes the location, walks through a
 * WriteRecord, then writes the manifest.
 */
#include "browsers/opera/OperaBackupPage.h"

#include "app/BackupProof.h"
#include "app/ItemSteps.h"
#include "browsers/opera/OperaItems.h"
#include "services/CreateFolderPath.h"
#include "services/FileChecks.h"
#include "services/PageEnvironment.h"
#include "services/TextReplace.h"

namespace browsers {

namespace {

using app::FolderCopy;
using app::IfFolderMissing;

// Files are copied from the profile folder to the location, folders with the
// page copy. "Mail / Feeds" lies in the Opera folder, beside "profile", so the
// table is walked in three parts around it.
const app::ItemStep kBeforeMail[] = {
    {.box = 1, .tickImage = 3, .files = {L"opera6.adr", L"bookmarks.adr"}},
    {.box = 2, .tickImage = 4, .files = {L"opcacrt6.dat"}},
    {.box = 3, .tickImage = 5, .files = {L"contacts.adr"}},
    {.box = 4, .tickImage = 6, .files = {L"cookies4.dat"}},
    {.box = 5, .tickImage = 7, .files = {L"download.dat"}},
    {.box = 6, .tickImage = 8, .files = {L"global.dat", L"global_history.dat"}},
    {.box = 7, .tickImage = 9, .folder = L"keyboard", .ifFolderMissing = IfFolderMissing::Untick,
     .folderCopy = FolderCopy::Page},
};

// Walked with the Opera folder as source, not the profile.
const app::ItemStep kMail[] = {
    {.box = 8, .tickImage = 10, .folder = L"mail", .ifFolderMissing = IfFolderMissing::Untick,
     .folderCopy = FolderCopy::Page},
};

// Boxes 9 to 18 go back to the profile folder as source.
const app::ItemStep kAfterMail[] = {
    {.box = 9, .tickImage = 11, .folder = L"menu", .ifFolderMissing = IfFolderMissing::Untick,
     .folderCopy = FolderCopy::Page},
    {.box = 10, .tickImage = 12, .folder = L"mouse", .ifFolderMissing = IfFolderMissing::Untick,
     .folderCopy = FolderCopy::Page},
    {.box = 11, .tickImage = 13, .files = {L"notes.adr"}},
    {.box = 12, .tickImage = 14, .files = {L"opcert6.dat"}},
    // "dictionaries" goes along when it is there; the item is saved by its files.
    {.box = 13, .tickImage = 15,
     .files = {L"adprefs.ini", L"opera6.ini", L"operaprefs.ini", L"override_downloaded.ini", L"search.ini",
               L"speeddial.ini", L"urlfilter.ini"},
     .folder = L"dictionaries", .folderCopy = FolderCopy::Page},
    {.box = 14, .tickImage = 16, .folder = L"sessions", .ifFolderMissing = IfFolderMissing::Untick,
     .folderCopy = FolderCopy::Page},
    {.box = 15, .tickImage = 17, .folder = L"skin", .ifFolderMissing = IfFolderMissing::Untick,
     .folderCopy = FolderCopy::Page},
    {.box = 16, .tickImage = 18, .folder = L"toolbar", .ifFolderMissing = IfFolderMissing::Untick,
     .folderCopy = FolderCopy::Page},
    {.box = 17, .tickImage = 19, .files = {L"vlink4.dat"}},
    {.box = 18, .tickImage = 20, .files = {L"wand.dat"}},
};

}  // namespace

bool BackUpOperaItems(app::ItemPage& page, platform::System& system, const services::PageEnvironment& opera,
                      const std::wstring& location) {
    const std::wstring& profile = opera.settingsFolder;
    // Removes "profile\speeddial.ini", ignoring case, from the settings file's path:
    // "C:\Op\profile\speeddial.ini" leaves "C:\Op\".
    const std::wstring operaFolder = services::ReplaceAllIgnoreCase(opera.settingsFilePath, L"profile\\speeddial.ini");
    // Made before the walk, so the copies have a folder to go into.
    services::CreateFolderPath(system, location);
    const std::wstring to = location + L"\\";
    // Each part runs even after an earlier one fails, because copied sits after && and so never
    // short-circuits a later walk; the result is false if any part failed.
    bool copied = app::ProcessItems(page, system, kBeforeMail, {profile, to, location});
    copied = app::ProcessItems(page, system, kMail, {operaFolder, to, location}) && copied;
    return app::ProcessItems(page, system, kAfterMail, {profile, to, location}) && copied;
}

// Uses the window name "TForm2".
OperaBackupPage::OperaBackupPage(ui::Application& app, platform::System& system)
    : app::ItemPage(app, system,
                    {{L"TForm2", L"Tallowbox - Backup", L"Welcome to Opera Backup Wizard", ui::Picture::BannerOpera},
                     L"Backup the following:", L"Backup location:", kOperaItems}) {}

void OperaBackupPage::OnNext() {
    const services::PageEnvironment opera =
        services::WorkOutPageEnvironment(System(), services::Browser::Opera, services::SearchOrder::Standard);
    // Stops before the location is looked at.
    if (!opera.SettingsFileFound()) return ShowMessage(L"Settings Files Not Found.");
    if (!RequireLocation()) return;
    // Every "speeddial.ini" in the path found goes, so a user or folder name
    // holding that name leaves a profile folder that is not there.
    const std::wstring& profile = opera.settingsFolder;
    // Checked before the location is made, so a missing profile leaves no new backup folder.
    if (!services::FolderExists(System(), profile)) return ShowMessage(L"Profile Folder Not Found.");
    if (!MakeLocation()) return;
    // The walk writes through record, which WriteBackupManifest is then given; the walk's result
    // is not checked.
    services::WriteRecord record(System());
    BackUpOperaItems(*this, record, opera, Location());
    // The subject names Opera twice, along with the profile folder.
    app::WriteBackupManifest(*this, System(), record, {L"Opera", L"Opera", profile}, Location());
    Done();
}

}  // namespace browsers

/*
 * Restores an Opera backup from the chosen location. The item tables are split into three runs
 * because "mail" goes into the Opera folder while every other item goes into the profile folder.
 * OnNext checks that Opera is closed, that its settings file and profile folder exist and that a
 * location is set. It then pairs each run with its target paths, checks that the backup holds
 * something, and lets PrepareRestore save the live items before the three runs copy in table
 * order.
 */
#include "browsers/opera/OperaRestorePage.h"

#include "app/ItemSteps.h"
#include "app/RestoreGuard.h"
#include "browsers/opera/OperaItems.h"
#include "services/FileChecks.h"
#include "services/PageEnvironment.h"
#include "services/ProcessCheck.h"
#include "services/TextReplace.h"

namespace browsers {

namespace {

using app::IfFolderMissing;

// Files are copied from the location into the profile folder, folders with
// CopyFolderTree, where they merge with what is there; "mail" goes into the
// Opera folder. "bookmarks.adr", "global_history.dat", "operaprefs.ini" and
// "dictionaries" of a backup are not read.
const app::ItemStep kBeforeMail[] = {
    {.box = 1, .tickImage = 3, .files = {L"opera6.adr"}},
    {.box = 2, .tickImage = 4, .files = {L"opcacrt6.dat"}},
    {.box = 3, .tickImage = 5, .files = {L"contacts.adr"}},
    {.box = 4, .tickImage = 6, .files = {L"cookies4.dat"}},
    {.box = 5, .tickImage = 7, .files = {L"download.dat"}},
    {.box = 6, .tickImage = 8, .files = {L"global.dat"}},
    {.box = 7, .tickImage = 9, .folder = L"keyboard", .ifFolderMissing = IfFolderMissing::Untick},
};

// "mail" is a run of its own so that it can be paired with the Opera folder's paths instead of the
// profile folder's.
const app::ItemStep kMail[] = {
    {.box = 8, .tickImage = 10, .folder = L"mail", .ifFolderMissing = IfFolderMissing::Untick},
};

// The remaining items go back into the profile folder; box 13 carries six ini files under one
// tick.
const app::ItemStep kAfterMail[] = {
    {.box = 9, .tickImage = 11, .folder = L"menu", .ifFolderMissing = IfFolderMissing::Untick},
    {.box = 10, .tickImage = 12, .folder = L"mouse", .ifFolderMissing = IfFolderMissing::Untick},
    {.box = 11, .tickImage = 13, .files = {L"notes.adr"}},
    {.box = 12, .tickImage = 14, .files = {L"opcert6.dat"}},
    {.box = 13, .tickImage = 15,
     .files = {L"adprefs.ini", L"opera6.ini", L"override_downloaded.ini", L"search.ini", L"speeddial.ini",
               L"urlfilter.ini"}},
    {.box = 14, .tickImage = 16, .folder = L"sessions", .ifFolderMissing = IfFolderMissing::Untick},
    {.box = 15, .tickImage = 17, .folder = L"skin", .ifFolderMissing = IfFolderMissing::Untick},
    {.box = 16, .tickImage = 18, .folder = L"toolbar", .ifFolderMissing = IfFolderMissing::Untick},
    {.box = 17, .tickImage = 19, .files = {L"vlink4.dat"}},
    {.box = 18, .tickImage = 20, .files = {L"wand.dat"}},
};

}  // namespace

OperaRestorePage::OperaRestorePage(ui::Application& app, platform::System& system)
    : app::ItemPage(app, system,
                    {{L"TForm3", L"Tallowbox - Restore", L"Welcome to Opera Restore Wizard", ui::Picture::BannerOpera},
                     L"Restore the following:", L"Backups location:", kOperaItems}) {}

// Each check that fails shows its message or stops, and returns before anything is read or
// written.
void OperaRestorePage::OnNext() {
    // ShowMessage returns void, so "return ShowMessage(...)" shows the box and leaves OnNext in
    // one statement.
    if (services::IsProcessRunning(System(), L"opera.exe")) return ShowMessage(L"Please Close Opera");
    const services::PageEnvironment opera =
        services::WorkOutPageEnvironment(System(), services::Browser::Opera, services::SearchOrder::Standard);
    if (!opera.SettingsFileFound()) return ShowMessage(L"Settings Files Not Found.");
    if (!RequireLocation()) return;
    // Every "speeddial.ini" in the path found goes; a folder copy onto a
    // profile folder that is not there would make one.
    const std::wstring& profile = opera.settingsFolder;
    if (!services::FolderExists(System(), profile)) return ShowMessage(L"Profile Folder Not Found.");
    // The Opera folder is the settings file path less its profile part, e.g.
    // "C:\A\Opera\Opera\profile\speeddial.ini" gives "C:\A\Opera\Opera".
    const std::wstring operaFolder =
        services::ReplaceAllIgnoreCase(opera.settingsFilePath, L"\\profile\\speeddial.ini");
    // Items are read from the location, so the trailing "\" lets item names be appended directly.
    const std::wstring from = Location() + L"\\";
    const app::ItemPaths intoProfile{from, profile + L"\\", profile, true};
    const app::ItemPaths intoOpera{from, operaFolder + L"\\", operaFolder, true};
    // The three runs are listed in the same order, and with the same paths, as the ProcessItems
    // calls below.
    if (!app::RequireSomethingToRestore(
            *this, System(), {{kBeforeMail, intoProfile}, {kMail, intoOpera}, {kAfterMail, intoProfile}}))
        return;
    // The same three runs are registered for reading, each with the paths it is copied through.
    app::ItemReads reads(System());
    reads.Add(this, kBeforeMail, intoProfile);
    reads.Add(this, kMail, intoOpera);
    reads.Add(this, kAfterMail, intoProfile);
    // The save walk backs up the live Opera items into a given folder; it captures opera by
    // reference, and opera lives until OnNext returns.
    const app::SaveWalk save = [this, &opera](platform::System& system, const std::wstring& folder) {
        return BackUpOperaItems(*this, system, opera, folder);
    };
    // When PrepareRestore returns false, nothing has been copied yet and the page stays as it is.
    if (!app::PrepareRestore(*this, System(), Location(), {L"Opera", L"Opera", profile}, reads, save)) return;
    // The runs copy in table order: profile items, then mail into the Opera folder, then the rest
    // into the profile folder.
    app::ProcessItems(*this, System(), kBeforeMail, intoProfile);
    app::ProcessItems(*this, System(), kMail, intoOpera);
    app::ProcessItems(*this, System(), kAfterMail, intoProfile);
    // Done runs only after all three runs have been attempted.
    Done();
}

}  // namespace browsers

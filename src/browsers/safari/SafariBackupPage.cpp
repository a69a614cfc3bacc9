#include "browsers/safari/SafariBackupPage.h"

#include "browsers/safari/SafariItems.h"
#include "browsers/safari/SafariSteps.h"
#include "services/FileChecks.h"
#include "services/PageEnvironment.h"
#include "services/TextReplace.h"

namespace browsers {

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
    const std::wstring appleFolder =
        services::ReplaceAllIgnoreCase(safari.settingsFilePath, L"Safari\\Bookmarks.plist");
    if (!MakeLocation()) return;
    const std::wstring to = Location() + L"\\";
    app::ProcessItems(*this, System(), kSafariBeforePreferences, {safariFolder, to, Location()});
    app::ProcessItems(*this, System(), kSafariPreferences, {appleFolder, to, Location()});
    app::ProcessItems(*this, System(), kSafariAfterPreferences, {safariFolder, to, Location()});
    Done();
}

}  // namespace browsers

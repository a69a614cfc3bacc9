/*
 * A small form that hosts WebUpdate and answers its events. Each activation starts a check;
 * questions and errors appear as message boxes, and download progress moves the bar. WebUpdate
 * ignores a check begun while another is still running.
 */
#include "app/UpdatePage.h"

#include "app/BuildSettings.h"
#include "app/Maker.h"
#include "app/WindowClasses.h"
#include "platform/System.h"
#include "ui/Application.h"

namespace app {
namespace {
// The captions of the typed message dialogs.
constexpr wchar_t kWarning[] = L"Warning";
constexpr wchar_t kConfirm[] = L"Confirm";
constexpr wchar_t kError[] = L"Error";
}  // namespace

UpdatePage::UpdatePage(ui::Application& app, platform::System& system)
    : ui::Form(app, kUpdatePage, L"Web Update", 232, 24, ui::FrameStyle::SystemMenu),
      progressBar(*this, L"ProgressBar", {3, 4, 225, 17}),
      webUpdate(app, system),
      system_(system) {
    webUpdate.infoAddress = maker::Page(L"update.html");
    webUpdate.version = build::kVersion;
    webUpdate.signer = build::kSigner;
    webUpdate.okCaption = L"&OK";
    webUpdate.cancelCaption = L"&Cancel";
    webUpdate.checkCaption = L"C&heck for updates in the future";
    // Runs once the info page is read and before any download. The download therefore goes to the
    // current directory, or to the temp folder when the file cannot be created there.
    webUpdate.OnAfterGetInfo = [this] { OnInfoRead(); };
    webUpdate.OnUpdateAvailable = [this](const std::wstring& current, const std::wstring& available) {
        // Answering No stops the update before anything is shown or downloaded.
        return AskToUpdate(current, available);
    };
    // Answering No only skips the changelog window; the download still goes ahead.
    webUpdate.OnBeforeShowInfo = [this] { return AskToShowChangelog(); };
    webUpdate.OnDownload = [this](std::int64_t total, std::int64_t done) { ShowDownloadProgress(total, done); };
    webUpdate.OnDownloadError = [this] { ReportDownloadError(); };
    webUpdate.OnNoUpdateFound = [this] { ReportNoUpdate(); };
    OnActivate = [this] { OnActivated(); };
    // The form stays alive, so activating it again starts a new check.
    OnClose = [this] { Hide(); };
}

void UpdatePage::OnActivated() { webUpdate.CheckForUpdate(); }

void UpdatePage::OnInfoRead() { webUpdate.targetFolder = system_.GetCurrentDirectory(); }

bool UpdatePage::AskToUpdate(const std::wstring& current, const std::wstring& available) {
    const std::wstring text = L"You are using version " + current + L", but version " + available +
                              L" is available.\n\nDo you want to update your application now?";
    return App().MessageBox(text, kWarning, ui::kMbYesNo | ui::kMbIconWarning) == ui::kIdYes;
}

bool UpdatePage::AskToShowChangelog() {
    return App().MessageBox(L"Would you like to read the changelog?", kConfirm, ui::kMbYesNo | ui::kMbIconQuestion) ==
           ui::kIdYes;
}

// Both numbers stay within the download cap, well inside the bar's range.
void UpdatePage::ShowDownloadProgress(std::int64_t total, std::int64_t done) {
    progressBar.SetRange(static_cast<int>(total), static_cast<int>(done));
}

void UpdatePage::ReportDownloadError() {
    // Shown for every failure WebUpdate reports: an unreadable info page, a failed download, a
    // file that fails the checks, or one that is not started.
    App().MessageBox(L"Cannot download data from the web", kError, ui::kMbOk | ui::kMbIconError);
}

void UpdatePage::ReportNoUpdate() {
    // Shown when the announced version is not newer than build::kVersion.
    App().MessageBox(L"There is no update available!", kError, ui::kMbOk | ui::kMbIconError);
}

}  // namespace app

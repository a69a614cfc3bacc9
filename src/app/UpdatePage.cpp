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

TForm16::TForm16(ui::Application& app, platform::System& system)
    : ui::Form(app, kUpdatePage, L"Web Update", 232, 24, ui::FrameStyle::SystemMenu),
      ProgressBar(*this, L"ProgressBar", {3, 4, 225, 17}),
      WebUpdate(app, system),
      system_(system) {
    WebUpdate.infoAddress = maker::Page(L"update.html");
    WebUpdate.version = build::kVersion;
    WebUpdate.signer = build::kSigner;
    WebUpdate.okCaption = L"&OK";
    WebUpdate.cancelCaption = L"&Cancel";
    WebUpdate.checkCaption = L"C&heck for updates in the future";
    WebUpdate.OnAfterGetInfo = [this] { WebUpdateAfterGetInfo(); };
    WebUpdate.OnUpdateAvailable = [this](const std::wstring& current, const std::wstring& available) {
        return WebUpdateUpdateAvailable(current, available);
    };
    WebUpdate.OnBeforeShowInfo = [this] { return WebUpdateBeforeShowInfo(); };
    WebUpdate.OnDownload = [this](std::int64_t total, std::int64_t done) { WebUpdateDownload(total, done); };
    WebUpdate.OnDownloadError = [this] { WebUpdateDownloadError(); };
    WebUpdate.OnNoUpdateFound = [this] { WebUpdateNoUpdateFound(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { Hide(); };
}

void TForm16::FormActivate() { WebUpdate.CheckForUpdate(); }

void TForm16::WebUpdateAfterGetInfo() { WebUpdate.targetFolder = system_.GetCurrentDirectory(); }

bool TForm16::WebUpdateUpdateAvailable(const std::wstring& current, const std::wstring& available) {
    const std::wstring text = L"You are using version " + current + L", but version " + available +
                              L" is available.\n\nDo you want to update your application now?";
    return App().MessageBox(text, kWarning, ui::kMbYesNo | ui::kMbIconWarning) == ui::kIdYes;
}

bool TForm16::WebUpdateBeforeShowInfo() {
    return App().MessageBox(L"Would you like to read the changelog?", kConfirm, ui::kMbYesNo | ui::kMbIconQuestion) ==
           ui::kIdYes;
}

// Both numbers stay within the download cap, well inside the bar's range.
void TForm16::WebUpdateDownload(std::int64_t total, std::int64_t done) {
    ProgressBar.SetRange(static_cast<int>(total), static_cast<int>(done));
}

void TForm16::WebUpdateDownloadError() {
    App().MessageBox(L"Cannot download data from the web", kError, ui::kMbOk | ui::kMbIconError);
}

void TForm16::WebUpdateNoUpdateFound() {
    App().MessageBox(L"There is no update available!", kError, ui::kMbOk | ui::kMbIconError);
}

}  // namespace app

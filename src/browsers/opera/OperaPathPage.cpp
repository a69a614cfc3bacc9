#include "browsers/opera/OperaPathPage.h"

#include <optional>

#include "app/WindowClasses.h"
#include "platform/SystemError.h"
#include "services/PageEnvironment.h"
#include "services/TextReplace.h"
#include "ui/Application.h"

namespace browsers {

namespace {

// The folder above Opera's profile folder, without a trailing "\"; none when
// no candidate holds "speeddial.ini". Throws platform::SystemError when the
// Windows directory cannot be read.
std::optional<std::wstring> FindOperaPath(platform::System& system) {
    const services::PageEnvironment opera =
        services::WorkOutPageEnvironment(system, services::Browser::Opera, services::SearchOrder::OperaPath);
    if (!opera.SettingsFileFound()) return std::nullopt;
    return services::ReplaceAllIgnoreCase(opera.settingsFilePath, L"\\profile\\speeddial.ini");
}

}  // namespace

OperaPathPage::OperaPathPage(ui::Application& app, platform::System& system)
    : app::WizardPage(app, system,
                      {L"TForm15", L"Convert - Opera", L"Welcome to Tallowbox Wizard", ui::Picture::BannerIntro},
                      L"Button4"),
      pathLabel(*this, L"Label2", {224, 45, 377, 13}, L"Your Opera path is:"),
      pathEdit(*this, ui::Kind::Edit, L"Edit1", {224, 63, 377, 21}, L"") {
    pathLabel.wordWrap = true;
}

// Only the activation that shows the page from the intro page (still visible
// then) may open a box: closing a box activates the page again, and another
// box there would follow every close. The later activations refresh the edit
// quietly.
void OperaPathPage::OnActivated() {
    const bool shownFromIntro = App().FormOfClass(app::kIntroPage).Visible();
    WizardPage::OnActivated();
    std::optional<std::wstring> path;
    try {
        path = FindOperaPath(System());
    } catch (const platform::SystemError&) {
        if (shownFromIntro) throw;
        return;
    }
    if (path)
        pathEdit.SetText(*path);
    else if (shownFromIntro)
        ShowMessage(L"Settings Files Not Found.");
}

}  // namespace browsers

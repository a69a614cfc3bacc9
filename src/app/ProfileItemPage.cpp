/*
 * Adds the browser and profile choice under the location, and the checks a profile-writing job
 * makes first. PreferBrowser hands the intro page's choice to the list and fills it again.
 * ChosenClosedProfile relists the profiles and returns one only when its browser is not running.
 */
#include "app/ProfileItemPage.h"

#include "services/ProcessCheck.h"

namespace app {

namespace {
constexpr int kChoiceTop = 358;  // under the location edit
}  // namespace

ProfileItemPage::ProfileItemPage(ui::Application& app, platform::System& system, const ItemPageSpec& setup,
                                 ProfileChoice::Lister lister)
    : ItemPage(app, system, setup), profileChoice(*this, system, kChoiceTop, std::move(lister)) {}

void ProfileItemPage::PreferBrowser(const std::wstring& browser) {
    profileChoice.Prefer(browser);
    profileChoice.Fill();
}

std::optional<services::BrowserProfile> ProfileItemPage::ChosenClosedProfile(
    std::span<const services::FamilyBrowser> family) {
    std::optional<services::BrowserProfile> chosen = profileChoice.Chosen();
    // With nothing listed, the family's first browser is the one checked, so family must hold at
    // least one entry.
    const services::FamilyBrowser& browser = chosen ? *chosen->browser : family.front();
    if (services::IsProcessRunning(System(), browser.exeName)) {
        ShowMessage(browser.closeMessage);
        return std::nullopt;
    }
    // The running check comes first, so a running browser is reported even when no profile is
    // there.
    if (!chosen) ShowMessage(L"Settings Files Not Found.");
    return chosen;
}

}  // namespace app

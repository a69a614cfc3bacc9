#include "app/ProfileItemPage.h"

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

}  // namespace app

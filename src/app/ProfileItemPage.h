#pragma once
// An item page whose job reads or writes one profile of a browser family,
// chosen in the list of browser and profile under the location.
#include "app/ItemPage.h"
#include "app/ProfileChoice.h"

namespace app {

class ProfileItemPage : public ItemPage, public ProfileChoosingPage {
public:
    ProfileItemPage(ui::Application& app, platform::System& system, const ItemPageSpec& setup,
                    ProfileChoice::Lister lister);

    ProfileChoice profileChoice;

    // The intro page shows this page: the list is made anew.
    void PreferBrowser(const std::wstring& browser) override;
};

}  // namespace app

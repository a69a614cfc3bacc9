#pragma once
// An item page whose job reads or writes one profile of a browser family,
// chosen in the list of browser and profile under the location.
#include <optional>
#include <span>

#include "app/ItemPage.h"
#include "app/ProfileChoice.h"
#include "services/BrowserProfiles.h"

namespace app {

class ProfileItemPage : public ItemPage, public ProfileChoosingPage {
public:
    ProfileItemPage(ui::Application& app, platform::System& system, const ItemPageSpec& setup,
                    ProfileChoice::Lister lister);

    ProfileChoice profileChoice;

    // The intro page shows this page: the list is made anew.
    void PreferBrowser(const std::wstring& browser) override;

protected:
    // The first checks of a job that writes into a profile: the chosen browser
    // (with nothing listed, the family's first) is not running, and a profile
    // is there. The chosen profile, or none with the refusal shown.
    std::optional<services::BrowserProfile> ChosenClosedProfile(std::span<const services::FamilyBrowser> family);
};

}  // namespace app

#pragma once
// The list of browser and profile under a page's location: every installed
// browser of the page's family with each of its profiles. When the page shows,
// the entry selected is what the page found by its own search, so a user who
// changes nothing gets the page's own browser and profile.
#include <functional>
#include <optional>
#include <string>

#include "services/BrowserProfiles.h"
#include "ui/Control.h"
#include "ui/Form.h"

namespace platform { class System; }

namespace app {

// A page with a browser and profile list, as the intro page reaches it for
// one browser of the family ("Microsoft Edge") or for the page's own (empty).
class ProfileChoosingPage {
public:
    virtual void PreferBrowser(const std::wstring& browser) = 0;

protected:
    ~ProfileChoosingPage() = default;
};

class ProfileChoice {
public:
    using Lister = std::function<services::ProfileList(platform::System&)>;

    ProfileChoice(ui::Form& page, platform::System& system, int top, Lister lister);

    ui::Label label;
    ui::ComboBox list;

    // The browser whose first profile the next Fill selects; empty: the default entry.
    void Prefer(std::wstring browser) { preferred_ = std::move(browser); }
    // Lists anew and selects the preferred browser's first profile, else the default entry.
    void Fill();
    // The profile chosen, listed anew at the start of a job: the same folder
    // when it is still there, else the default entry; none when nothing is installed.
    std::optional<services::BrowserProfile> Chosen();
    // The entries of the list as last listed, in its order.
    const std::vector<services::BrowserProfile>& Listed() const { return listed_.profiles; }

private:
    void Show(int index);

    platform::System& system_;
    Lister lister_;
    std::wstring preferred_;
    services::ProfileList listed_;
};

}  // namespace app

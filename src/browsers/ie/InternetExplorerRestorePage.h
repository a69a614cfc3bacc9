#pragma once
// The Internet Explorer restore page.
#include "app/ItemPage.h"

namespace browsers {

class InternetExplorerRestorePage : public app::ItemPage {
public:
    InternetExplorerRestorePage(ui::Application& app, platform::System& system);

private:
    void OnNext() override;
};

}  // namespace browsers

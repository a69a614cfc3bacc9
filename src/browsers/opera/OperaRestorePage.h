#pragma once
// The Opera restore page.
#include "app/ItemPage.h"

namespace browsers {

class OperaRestorePage : public app::ItemPage {
public:
    OperaRestorePage(ui::Application& app, platform::System& system);

private:
    void OnNext() override;
};

}  // namespace browsers

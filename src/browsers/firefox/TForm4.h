#pragma once
// The Firefox backup page.
#include "app/ItemPage.h"

namespace browsers {

class TForm4 : public app::ItemPage {
public:
    TForm4(ui::Application& app, platform::System& system);

private:
    void Button1Click() override;
};

}  // namespace browsers

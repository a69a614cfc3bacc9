#pragma once
// The Opera restore page.
#include "app/ItemPage.h"

namespace browsers {

class TForm3 : public app::ItemPage {
public:
    TForm3(ui::Application& app, platform::System& system);

private:
    void Button1Click() override;
};

}  // namespace browsers

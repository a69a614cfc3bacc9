#pragma once
// The Firefox restore page.
#include "app/ItemPage.h"

namespace browsers {

class TForm5 : public app::ItemPage {
public:
    TForm5(ui::Application& app, platform::System& system);

private:
    void Button1Click() override;
};

}  // namespace browsers

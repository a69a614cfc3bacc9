#pragma once
// The Internet Explorer restore page.
#include "app/ItemPage.h"

namespace browsers {

class TForm7 : public app::ItemPage {
public:
    TForm7(ui::Application& app, platform::System& system);

private:
    void Button1Click() override;
};

}  // namespace browsers

#pragma once
// The Internet Explorer backup page.
#include "app/ItemPage.h"

namespace browsers {

class TForm6 : public app::ItemPage {
public:
    TForm6(ui::Application& app, platform::System& system);

private:
    void Button1Click() override;
};

}  // namespace browsers

#pragma once
// The Opera backup page.
#include "app/ItemPage.h"

namespace browsers {

class TForm2 : public app::ItemPage {
public:
    TForm2(ui::Application& app, platform::System& system);

private:
    void Button1Click() override;
};

}  // namespace browsers

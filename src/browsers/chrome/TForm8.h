#pragma once
// The Chrome backup page.
#include "app/ItemPage.h"

namespace browsers {

class TForm8 : public app::ItemPage {
public:
    TForm8(ui::Application& app, platform::System& system);

private:
    void Button1Click() override;
};

}  // namespace browsers

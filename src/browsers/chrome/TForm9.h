#pragma once
// The Chrome restore page.
#include "app/ItemPage.h"

namespace browsers {

class TForm9 : public app::ItemPage {
public:
    TForm9(ui::Application& app, platform::System& system);

private:
    void Button1Click() override;
};

}  // namespace browsers

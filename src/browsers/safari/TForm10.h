#pragma once
// The Safari backup page.
#include "app/ItemPage.h"

namespace browsers {

class TForm10 : public app::ItemPage {
public:
    TForm10(ui::Application& app, platform::System& system);

private:
    void Button1Click() override;
};

}  // namespace browsers

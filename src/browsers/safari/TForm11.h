#pragma once
// The Safari restore page.
#include "app/ItemPage.h"

namespace browsers {

class TForm11 : public app::ItemPage {
public:
    TForm11(ui::Application& app, platform::System& system);

private:
    void Button1Click() override;
};

}  // namespace browsers

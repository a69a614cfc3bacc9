#pragma once
// The safe backup page.
#include "app/SafePage.h"

namespace browsers {

class TForm12 : public app::SafePage {
public:
    TForm12(ui::Application& app, platform::System& system);

private:
    void Button1Click() override;
};

}  // namespace browsers

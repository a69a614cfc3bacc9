#pragma once
// The safe restore page.
#include "app/SafePage.h"

namespace browsers {

class TForm14 : public app::SafePage {
public:
    TForm14(ui::Application& app, platform::System& system);

private:
    void Button1Click() override;
};

}  // namespace browsers

#pragma once
// The safe restore page.
#include "app/SafePage.h"

namespace browsers {

class SafeRestorePage : public app::SafePage {
public:
    SafeRestorePage(ui::Application& app, platform::System& system);

private:
    void OnNext() override;
};

}  // namespace browsers

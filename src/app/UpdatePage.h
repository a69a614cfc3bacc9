#pragma once
// The web update page: a small window whose progress bar follows the download
// of a newer version. Closing only hides it.
#include "ui/Control.h"
#include "ui/Form.h"

namespace ui { class Application; }

namespace app {

class TForm16 : public ui::Form {
public:
    explicit TForm16(ui::Application& app);

    ui::ProgressBar ProgressBar;
};

}  // namespace app

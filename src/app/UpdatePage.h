#pragma once
// The web update page: its activation starts the update check, whose events
// ask the user, report errors and move the progress bar along the download.
// Closing only hides it.
#include <cstdint>
#include <string>

#include "app/WebUpdate.h"
#include "ui/Control.h"
#include "ui/Form.h"

namespace platform { class System; }
namespace ui { class Application; }

namespace app {

class TForm16 : public ui::Form {
public:
    TForm16(ui::Application& app, platform::System& system);

    ui::ProgressBar ProgressBar;
    app::WebUpdate WebUpdate;

private:
    void FormActivate();
    void WebUpdateAfterGetInfo();
    bool WebUpdateUpdateAvailable(const std::wstring& current, const std::wstring& available);
    bool WebUpdateBeforeShowInfo();
    void WebUpdateDownload(std::int64_t total, std::int64_t done);
    void WebUpdateDownloadError();
    void WebUpdateNoUpdateFound();

    platform::System& system_;
};

}  // namespace app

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

class UpdatePage : public ui::Form {
public:
    UpdatePage(ui::Application& app, platform::System& system);

    ui::ProgressBar progressBar;
    app::WebUpdate webUpdate;

private:
    void OnActivated();
    void OnInfoRead();
    bool AskToUpdate(const std::wstring& current, const std::wstring& available);
    bool AskToShowChangelog();
    void ShowDownloadProgress(std::int64_t total, std::int64_t done);
    void ReportDownloadError();
    void ReportNoUpdate();

    platform::System& system_;
};

}  // namespace app

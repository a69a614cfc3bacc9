#pragma once
// A job page's side of its folder copies: the progress bar in the bottom band
// while a copy of more than a handful of files runs, the windows kept painting
// between files (input stays refused while the job runs), and at the end of
// the job one box that names the files that could not be copied.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/System.h"
#include "services/CopyProgress.h"
#include "ui/Control.h"

namespace ui { class Application; }

namespace app {

class CopyWatch : public services::CopyProgress {
public:
    CopyWatch(ui::Application& app, platform::System& system, ui::ProgressBar& bar);

    void SetTotal(std::uint64_t files, std::uint64_t bytes) override;
    void SetCompleted(std::uint64_t files, std::uint64_t bytes) override;
    void CopyFailed(const std::wstring& path, std::uint32_t error) override;

    // A job starts with no failures on record.
    void StartJob();
    // Hides the bar and, when any file could not be copied, shows how many and
    // the first few with the system's text for each. Says nothing otherwise,
    // and nothing twice.
    void EndJob();

private:
    struct Failure {
        std::wstring path;
        std::uint32_t error;
    };

    ui::Application& app_;
    platform::System& system_;
    ui::ProgressBar& bar_;
    std::uint64_t totalFiles_ = 0;
    std::uint64_t totalBytes_ = 0;   // set only for work counted in bytes alone
    std::uint32_t lastMove_ = 0;   // the system's tick count when the bar last moved
    std::vector<Failure> failures_;   // the first few only
    std::uint64_t failureCount_ = 0;
};

}  // namespace app

#pragma once
// The two safe pages: a description, the browser choice with one tick image
// beside each browser, and the backup location. No item list.
#include <memory>
#include <vector>

#include "app/JobPage.h"

namespace app {

struct SafePageSpec {
    PageFrame frame;
    const wchar_t* description;
    const wchar_t* placeholder;
};

class SafePage : public JobPage {
public:
    SafePage(ui::Application& app, platform::System& system, const SafePageSpec& setup);

    ui::Label description;
    ui::RadioGroup browserChoice;

protected:
    // The job's end: the chosen browser's tick image once everything was
    // copied, and "Finish" in the place of "Next >".
    void FinishJob(int tickImage, bool allCopied);

private:
    std::vector<std::unique_ptr<ui::Image>> ticks_;
};

}  // namespace app

#include "app/SafePage.h"

#include <string>

namespace app {

namespace {
// The explanation takes three lines in Tahoma 8 pt; the browser choice starts below them.
constexpr ui::Bounds kDescriptionBounds{224, 45, 385, 39};
constexpr ui::Bounds kBrowserChoiceBounds{237, 92, 185, 133};
constexpr int kSafeEditTop = 321;
// Image3 to Image7 stand beside the five browser items, in item order.
constexpr int kFirstTick = 3;
constexpr int kTickLeft = 223;
constexpr int kFirstTickTop = kBrowserChoiceBounds.top + 21;
constexpr int kTickRowHeight = 23;
}  // namespace

SafePage::SafePage(ui::Application& app, platform::System& system, const SafePageSpec& setup)
    : JobPage(app, system, setup.frame, L"Button4", setup.placeholder, kSafeEditTop),
      description(*this, L"Label2", kDescriptionBounds, setup.description),
      browserChoice(*this, L"RadioGroup2", kBrowserChoiceBounds, L"Web browser:", BrowserItems()) {
    description.wordWrap = true;
    for (int row = 0; row < static_cast<int>(browserChoice.Items().size()); ++row)
        ticks_.push_back(std::make_unique<ui::Image>(*this, L"Image" + std::to_wstring(kFirstTick + row),
                                                     ui::Bounds{kTickLeft, kFirstTickTop + row * kTickRowHeight, 8, 11},
                                                     ui::Picture::Tick, false));
}

void SafePage::FinishJob(int tickImage, bool allCopied) {
    if (allCopied) ShowTick(tickImage);
    Done();
}

}  // namespace app

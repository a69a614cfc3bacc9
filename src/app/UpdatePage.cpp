#include "app/UpdatePage.h"

#include "app/WindowClasses.h"

namespace app {

TForm16::TForm16(ui::Application& app)
    : ui::Form(app, kUpdatePage, L"Web Update", 232, 24, ui::FrameStyle::SystemMenu),
      ProgressBar(*this, L"ProgressBar", {3, 4, 225, 17}) {
    OnClose = [this] { Hide(); };
}

}  // namespace app

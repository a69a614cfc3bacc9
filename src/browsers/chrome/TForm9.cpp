/*
 * Builds a Chrome restore item page under the class name "TForm9", with ChromeRestorePage's
 * caption, heading, banner and item list.
 */
#include "browsers/chrome/TForm9.h"

#include "browsers/chrome/ChromeItems.h"

namespace browsers {

TForm9::TForm9(ui::Application& app, platform::System& system)
    : app::ItemPage(app, system,
                    {{L"TForm9", L"Tallowbox - Restore", L"Welcome to Google Chrome Restore Wizard", ui::Picture::BannerChrome},
                     L"Restore the following:", L"Backups location:", kChromeItems}) {}

}  // namespace browsers

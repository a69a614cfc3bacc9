/*
 * Builds a Chrome backup item page under the class name "TForm8", with ChromeBackupPage's caption,
 * heading, banner and item list.
 */
#include "browsers/chrome/TForm8.h"

#include "browsers/chrome/ChromeItems.h"

namespace browsers {

TForm8::TForm8(ui::Application& app, platform::System& system)
    : app::ItemPage(app, system,
                    {{L"TForm8", L"Tallowbox - Backup", L"Welcome to Google Chrome Backup Wizard", ui::Picture::BannerChrome},
                     L"Backup the following:", L"Backup location:", kChromeItems}) {}

}  // namespace browsers

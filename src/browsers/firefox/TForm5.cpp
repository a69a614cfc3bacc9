/*
 * Builds the Firefox restore window from kFirefoxItems with the texts FirefoxRestorePage uses, but
 * without a profile list.
 */
#include "browsers/firefox/TForm5.h"

#include "browsers/firefox/FirefoxItems.h"

namespace browsers {

TForm5::TForm5(ui::Application& app, platform::System& system)
    : app::ItemPage(app, system,
                    {{L"TForm5", L"Tallowbox - Restore", L"Welcome to Firefox Restore Wizard", ui::Picture::BannerFirefox},
                     L"Restore the following:", L"Backups location:", kFirefoxItems}) {}

}  // namespace browsers

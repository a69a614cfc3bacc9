/*
 * Builds the Internet Explorer restore window from kIeItems with the texts
 * InternetExplorerRestorePage uses.
 */
#include "browsers/ie/TForm7.h"

#include "browsers/ie/IeItems.h"

namespace browsers {

TForm7::TForm7(ui::Application& app, platform::System& system)
    : app::ItemPage(app, system,
                    {{L"TForm7", L"Tallowbox - Restore", L"Welcome to Internet Explorer Restore Wizard", ui::Picture::BannerIE},
                     L"Restore the following:", L"Backup location:", kIeItems}) {}

}  // namespace browsers

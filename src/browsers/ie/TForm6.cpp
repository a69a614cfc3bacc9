/*
 * Builds the Internet Explorer backup window from kIeItems with the texts
 * InternetExplorerBackupPage uses.
 */
#include "browsers/ie/TForm6.h"

#include "browsers/ie/IeItems.h"

namespace browsers {

TForm6::TForm6(ui::Application& app, platform::System& system)
    : app::ItemPage(app, system,
                    {{L"TForm6", L"Tallowbox - Backup", L"Welcome to Internet Explorer Backup Wizard", ui::Picture::BannerIE},
                     L"Backup the following:", L"Backup location:", kIeItems}) {}

}  // namespace browsers

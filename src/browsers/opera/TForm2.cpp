/*
 * Builds the Opera backup item page from the shared Opera item list, under the "TForm2" form name.
 */
#include "browsers/opera/TForm2.h"

#include "browsers/opera/OperaItems.h"

namespace browsers {

// The captions and the "Backup location:" prompt are those of a backup page.
TForm2::TForm2(ui::Application& app, platform::System& system)
    : app::ItemPage(app, system,
                    {{L"TForm2", L"Tallowbox - Backup", L"Welcome to Opera Backup Wizard", ui::Picture::BannerOpera},
                     L"Backup the following:", L"Backup location:", kOperaItems}) {}

}  // namespace browsers

/*
 * Builds the Opera restore item page with the same form name, captions and shared item list as
 * OperaRestorePage.
 */
#include "browsers/opera/TForm3.h"

#include "browsers/opera/OperaItems.h"

namespace browsers {

// The prompt here reads "Backups location:", matching the restore page's wording.
TForm3::TForm3(ui::Application& app, platform::System& system)
    : app::ItemPage(app, system,
                    {{L"TForm3", L"Tallowbox - Restore", L"Welcome to Opera Restore Wizard", ui::Picture::BannerOpera},
                     L"Restore the following:", L"Backups location:", kOperaItems}) {}

}  // namespace browsers

/*
 * Builds the Safari restore item page with the same form name, captions and item list as
 * SafariRestorePage.
 */
#include "browsers/safari/TForm11.h"

#include "browsers/safari/SafariItems.h"

namespace browsers {

// The "TForm11" form carries the restore captions and the shared Safari item list.
TForm11::TForm11(ui::Application& app, platform::System& system)
    : app::ItemPage(app, system,
                    {{L"TForm11", L"Restore - Safari", L"Welcome to Safari Restore Wizard", ui::Picture::BannerSafari},
                     L"Restore the following:", L"Backup location:", kSafariItems}) {}

}  // namespace browsers

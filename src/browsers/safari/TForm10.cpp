/*
 * Builds the Safari backup item page with the same form name, captions and item list as
 * SafariBackupPage.
 */
#include "browsers/safari/TForm10.h"

#include "browsers/safari/SafariItems.h"

namespace browsers {

// The "TForm10" form carries the backup captions and the "Backup location:" prompt.
TForm10::TForm10(ui::Application& app, platform::System& system)
    : app::ItemPage(app, system,
                    {{L"TForm10", L"Tallowbox - Backup", L"Welcome to Safari Backup Wizard", ui::Picture::BannerSafari},
                     L"Backup the following:", L"Backup location:", kSafariItems}) {}

}  // namespace browsers

/*
 * Builds the safe backup page: the constructor hands app::SafePage its strings and banner, namely
 * its name, window title, welcome heading, explanation and "Backup location:" label.
 */
#include "browsers/safe/TForm12.h"

namespace browsers {

TForm12::TForm12(ui::Application& app, platform::System& system)
    : app::SafePage(app, system,
                    {{L"TForm12", L"Tallowbox - Backup", L"Welcome to Safe Backup Wizard", ui::Picture::BannerSafe},
                     L"This function will find and backup all of your browser settings. It's the safest, yet slowest way to do that. Please note: this may take a few minutes.",
                     L"Backup location:"}) {}

}  // namespace browsers

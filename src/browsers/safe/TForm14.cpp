/*
 * Builds the safe restore page: the constructor hands app::SafePage its strings and banner, namely
 * its name, window title, welcome heading, explanation and "Backups location:" label.
 */
#include "browsers/safe/TForm14.h"

namespace browsers {

TForm14::TForm14(ui::Application& app, platform::System& system)
    : app::SafePage(app, system,
                    {{L"TForm14", L"Tallowbox - Restore", L"Welcome to Safe Restore Wizard", ui::Picture::BannerSafe},
                     L"This function will find and restore all of your browser settings. It's the safest, yet slowest way to do that. Please note: this may take a few minutes.",
                     L"Backups location:"}) {}

}  // namespace browsers

#include "browsers/firefox/TForm4.h"

#include "browsers/firefox/FirefoxItems.h"

namespace browsers {

namespace {
constexpr int kBackLeft = 343;  // "< Back" stands further right on this page than on the others
}  // namespace

TForm4::TForm4(ui::Application& app, platform::System& system)
    : app::ItemPage(app, system,
                    {{L"TForm4", L"Tallowbox - Backup", L"Welcome to Firefox Backup Wizard", ui::Picture::BannerFirefox, kBackLeft},
                     L"Backup the following:", L"Backup location:", kFirefoxItems}) {}

}  // namespace browsers

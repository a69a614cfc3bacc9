#pragma once
// The Opera pages' items; the backup and restore pages list the same.
#include <string>

#include "app/ItemPage.h"
#include "services/PageEnvironment.h"

namespace browsers {

// The backup's walk: the page's ticked items of the Opera found into
// location, made when missing. The restore page saves what it will replace
// with it. Returns false when something that is there could not be copied.
bool BackUpOperaItems(app::ItemPage& page, platform::System& system, const services::PageEnvironment& opera,
                      const std::wstring& location);

inline constexpr app::ItemSpec kOperaItems[] = {
    {L"Bookmarks", app::kLeftColumn, 83, 3},
    {L"Certificate authorities", app::kLeftColumn, 106, 4},
    {L"Contacts", app::kLeftColumn, 129, 5},
    {L"Cookies", app::kLeftColumn, 152, 6},
    {L"Download history", app::kLeftColumn, 175, 7},
    {L"Global history", app::kLeftColumn, 198, 8},
    {L"Keyboard configuration", app::kLeftColumn, 221, 9},
    {L"Mail / Feeds", app::kLeftColumn, 244, 10},
    {L"Menu configuration", app::kLeftColumn, 267, 11},
    {L"Mouse configuration", app::kRightColumn, 82, 12},
    {L"Notes", app::kRightColumn, 105, 13},
    {L"Personal certificates", app::kRightColumn, 128, 14},
    {L"Preferences (Speed Dial, etc.)", app::kRightColumn, 151, 15},
    {L"Sessions (Saved Windows)", app::kRightColumn, 174, 16},
    {L"Skins", app::kRightColumn, 197, 17},
    {L"Toolbar configuration", app::kRightColumn, 220, 18},
    {L"Visited links", app::kRightColumn, 243, 19},
    {L"Wand data (Passwords)", app::kRightColumn, 266, 20},
};

}  // namespace browsers

#pragma once
// The Chrome pages' items; the backup and restore pages list the same.
#include <string>

#include "app/ItemPage.h"

namespace browsers {

// The backup's walk: the page's ticked items from the profile folder (ending
// with "\") into location, made when missing. The restore page saves what it
// will replace with it. Returns false when something that is there could not be copied.
bool BackUpChromeItems(app::ItemPage& page, platform::System& system, const std::wstring& profile,
                       const std::wstring& location);

inline constexpr app::ItemSpec kChromeItems[] = {
    {L"Bookmarks", app::kLeftColumn, 83, 3},
    {L"Cache", app::kLeftColumn, 106, 4, app::ItemStart::Locked},
    {L"Cookies", app::kLeftColumn, 129, 5},
    {L"Current Session", app::kLeftColumn, 152, 6},
    {L"Current Tabs", app::kLeftColumn, 175, 7},
    {L"Extensions", app::kLeftColumn, 198, 8},
    {L"Extension Cookies", app::kLeftColumn, 221, 9},
    {L"History", app::kLeftColumn, 244, 10},
    {L"Last Session", app::kLeftColumn, 267, 11},
    {L"Last Tabs", app::kRightColumn, 82, 12},
    {L"Plugin Data", app::kRightColumn, 105, 13},
    {L"Preferences", app::kRightColumn, 128, 14},
    {L"Thumbnails", app::kRightColumn, 151, 15},
    {L"Visited Links", app::kRightColumn, 174, 16},
    {L"Web Data", app::kRightColumn, 197, 17},
};

}  // namespace browsers

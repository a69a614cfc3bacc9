#pragma once
// The Safari pages' items, in one column; the backup and restore pages list the same.
#include "app/ItemPage.h"

namespace browsers {

inline constexpr app::ItemSpec kSafariItems[] = {
    {L"Bookmarks", app::kLeftColumn, 83, 3},
    {L"Cookies", app::kLeftColumn, 106, 4},
    {L"Downloads", app::kLeftColumn, 129, 5},
    {L"Feeds", app::kLeftColumn, 152, 6},
    {L"Form values", app::kLeftColumn, 175, 7},
    {L"History", app::kLeftColumn, 198, 8},
    {L"Last session", app::kLeftColumn, 221, 9},
    {L"Preferences", app::kLeftColumn, 244, 10},
    {L"Top sites", app::kLeftColumn, 267, 11},
};

}  // namespace browsers

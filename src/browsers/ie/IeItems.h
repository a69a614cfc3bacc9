#pragma once
// The Internet Explorer pages' items; the backup and restore pages list the same.
#include <string>

#include "app/ItemPage.h"
#include "browsers/ie/IeFolders.h"

namespace browsers {

// The backup's walk: the page's ticked items, keys as hive files, into
// location, made when missing. The restore page saves what it will replace
// with it. Returns false when something that is there could not be copied.
bool BackUpIeItems(app::ItemPage& page, platform::System& system, const ie::IeFolders& folders,
                   const std::wstring& location);

inline constexpr app::ItemSpec kIeItems[] = {
    {L"Autocomplete", app::kLeftColumn, 83, 3},
    {L"Cookies", app::kLeftColumn, 106, 4},
    {L"Dialup", app::kLeftColumn, 129, 5, app::ItemStart::Unused},
    {L"Favorites", app::kLeftColumn, 152, 6},
    {L"History", app::kLeftColumn, 175, 7},
    {L"Search providers", app::kLeftColumn, 222, 8},
    {L"Sessions", app::kLeftColumn, 245, 9},
    {L"Settings", app::kLeftColumn, 268, 10},
    {L"Toolbar", app::kRightColumn, 83, 11},
    {L"Links bar", app::kLeftColumn, 198, 12},
};

}  // namespace browsers

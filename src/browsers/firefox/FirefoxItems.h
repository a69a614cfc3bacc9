#pragma once
// The Firefox pages' items; the backup and restore pages list the same.
#include <string>

#include "app/ItemPage.h"

namespace browsers {

// The backup's walk: the page's ticked items from the profile folder into
// location, made when missing. The restore page saves what it will replace
// with it. Returns false when something that is there could not be copied.
bool BackUpFirefoxItems(app::ItemPage& page, platform::System& system, const std::wstring& profile,
                        const std::wstring& location);

inline constexpr app::ItemSpec kFirefoxItems[] = {
    {L"Bookmarks", app::kLeftColumn, 83, 3},
    {L"Cookies", app::kLeftColumn, 106, 4},
    {L"Download history", app::kLeftColumn, 129, 5},
    {L"Extensions", app::kLeftColumn, 152, 6},
    {L"History", app::kLeftColumn, 175, 7},
    {L"Mime types", app::kLeftColumn, 198, 8},
    {L"Preferences", app::kLeftColumn, 221, 9},
    {L"Saved form data", app::kLeftColumn, 244, 10},
    {L"Saved passwords", app::kLeftColumn, 267, 11},
    {L"Site(s) preferences", app::kRightColumn, 83, 12},
    {L"Search engines", app::kRightColumn, 106, 13},
    {L"Sessions", app::kRightColumn, 129, 14},
    {L"Spelling dictionary", app::kRightColumn, 152, 15},
    {L"Toolbar size settings", app::kRightColumn, 175, 16},
    {L"User set preferences", app::kRightColumn, 198, 17},
};

}  // namespace browsers

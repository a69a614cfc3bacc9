#pragma once
// The browsers the command line knows: the word a script types, the intro
// page's choice that leads to the browser's pages, and each item's short name
// beside the caption of its box on those pages.
#include <span>
#include <string>
#include <string_view>

#include "services/ProfileLocations.h"

namespace cli {

struct ItemName {
    const wchar_t* shortName;  // lower case, as typed after --items
    const wchar_t* caption;    // the item's box on the browser's pages
};

struct CommandBrowser {
    const wchar_t* name;        // lower case, as typed
    const wchar_t* choice;      // the intro page's "Web browser:" item
    services::Browser browser;  // where its profile is looked for
    // Its entry in the browser and profile list of the Chrome or Firefox
    // pages; nullptr for a browser whose pages are its own.
    const wchar_t* family;
    std::span<const ItemName> items;
};

std::span<const CommandBrowser> CommandBrowsers();
// By name, ignoring letter case; nullptr when there is none.
const CommandBrowser* FindCommandBrowser(std::wstring_view name);
// The browser's item of this short name, ignoring letter case; nullptr when there is none.
// The word of a browser of the Chrome or Firefox family; Opera's for today's
// Opera, which the "opera" pages hand over to the Chrome pages.
std::wstring WordOf(const wchar_t* familyName);
const ItemName* FindItem(const CommandBrowser& browser, std::wstring_view shortName);

}  // namespace cli

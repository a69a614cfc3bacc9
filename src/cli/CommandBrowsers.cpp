/*
 * Holds the fixed tables the command line works from and the lookups over them. Each browser entry
 * joins the word a script types, the intro page's choice, the services::Browser whose profile is
 * searched, its entry in the family list, and its item table. Several words share one choice and
 * one item table: edge, brave, vivaldi and chromium reach the Chrome pages, and librewolf,
 * waterfox, floorp and zen reach the Firefox pages, told apart only by their family entry. Every
 * lookup is a linear scan of a static table and returns pointers into it, which stay valid for the
 * whole run.
 */
#include "cli/CommandBrowsers.h"

#include "platform/Text.h"

namespace cli {

namespace {

// Each caption must equal its box's caption letter for letter, because boxes and items are matched
// by comparing captions exactly; only the short names are compared ignoring case.
constexpr ItemName kIeItems[] = {
    {L"autocomplete", L"Autocomplete"}, {L"cookies", L"Cookies"},   {L"favorites", L"Favorites"},
    {L"history", L"History"},           {L"search", L"Search providers"}, {L"sessions", L"Sessions"},
    {L"settings", L"Settings"},         {L"toolbar", L"Toolbar"},   {L"links", L"Links bar"},
};

constexpr ItemName kFirefoxItems[] = {
    {L"bookmarks", L"Bookmarks"},        {L"cookies", L"Cookies"},
    {L"downloads", L"Download history"}, {L"extensions", L"Extensions"},
    {L"history", L"History"},            {L"mimetypes", L"Mime types"},
    {L"preferences", L"Preferences"},    {L"forms", L"Saved form data"},
    {L"passwords", L"Saved passwords"},  {L"permissions", L"Site(s) preferences"},
    {L"search", L"Search engines"},      {L"sessions", L"Sessions"},
    {L"dictionary", L"Spelling dictionary"}, {L"toolbars", L"Toolbar size settings"},
    {L"userchrome", L"User set preferences"},
};

constexpr ItemName kOperaItems[] = {
    {L"bookmarks", L"Bookmarks"},          {L"authorities", L"Certificate authorities"},
    {L"contacts", L"Contacts"},            {L"cookies", L"Cookies"},
    {L"downloads", L"Download history"},   {L"history", L"Global history"},
    {L"keyboard", L"Keyboard configuration"}, {L"mail", L"Mail / Feeds"},
    {L"menu", L"Menu configuration"},      {L"mouse", L"Mouse configuration"},
    {L"notes", L"Notes"},                  {L"certificates", L"Personal certificates"},
    {L"preferences", L"Preferences (Speed Dial, etc.)"}, {L"sessions", L"Sessions (Saved Windows)"},
    {L"skins", L"Skins"},                  {L"toolbar", L"Toolbar configuration"},
    {L"visited", L"Visited links"},        {L"passwords", L"Wand data (Passwords)"},
};

constexpr ItemName kSafariItems[] = {
    {L"bookmarks", L"Bookmarks"}, {L"cookies", L"Cookies"},         {L"downloads", L"Downloads"},
    {L"feeds", L"Feeds"},         {L"forms", L"Form values"},       {L"history", L"History"},
    {L"sessions", L"Last session"}, {L"preferences", L"Preferences"}, {L"topsites", L"Top sites"},
};

constexpr ItemName kChromeItems[] = {
    {L"bookmarks", L"Bookmarks"},       {L"cache", L"Cache"},
    {L"cookies", L"Cookies"},           {L"session", L"Current Session"},
    {L"tabs", L"Current Tabs"},         {L"extensions", L"Extensions"},
    {L"extensioncookies", L"Extension Cookies"}, {L"history", L"History"},
    {L"lastsession", L"Last Session"},  {L"lasttabs", L"Last Tabs"},
    {L"plugins", L"Plugin Data"},       {L"preferences", L"Preferences"},
    {L"thumbnails", L"Thumbnails"},     {L"visited", L"Visited Links"},
    {L"webdata", L"Web Data"},
};

// A nullptr family means the browser's pages are its own, so ListProfiles searches it directly; a
// family name picks its entry out of the Chrome or Firefox pages' browser and profile list. This
// order is also the order of "list" output and of the usage's browser line.
constexpr CommandBrowser kBrowsers[] = {
    {L"ie", L"Internet Explorer", services::Browser::InternetExplorer, nullptr, kIeItems},
    {L"firefox", L"Firefox", services::Browser::Firefox, L"Firefox", kFirefoxItems},
    {L"opera", L"Opera", services::Browser::Opera, nullptr, kOperaItems},
    {L"safari", L"Safari", services::Browser::Safari, nullptr, kSafariItems},
    {L"chrome", L"Chrome", services::Browser::Chrome, L"Google Chrome", kChromeItems},
    {L"edge", L"Chrome", services::Browser::Chrome, L"Microsoft Edge", kChromeItems},
    {L"brave", L"Chrome", services::Browser::Chrome, L"Brave", kChromeItems},
    {L"vivaldi", L"Chrome", services::Browser::Chrome, L"Vivaldi", kChromeItems},
    {L"chromium", L"Chrome", services::Browser::Chrome, L"Chromium", kChromeItems},
    {L"librewolf", L"Firefox", services::Browser::Firefox, L"LibreWolf", kFirefoxItems},
    {L"waterfox", L"Firefox", services::Browser::Firefox, L"Waterfox", kFirefoxItems},
    {L"floorp", L"Firefox", services::Browser::Firefox, L"Floorp", kFirefoxItems},
    {L"zen", L"Firefox", services::Browser::Firefox, L"Zen", kFirefoxItems},
};

}  // namespace

// The span views the static array, so callers may keep it for the whole run.
std::span<const CommandBrowser> CommandBrowsers() { return kBrowsers; }

// The first entry whose word matches wins, e.g. "Chrome" or "CHROME" both find the "chrome" entry;
// nullptr when none matches.
const CommandBrowser* FindCommandBrowser(std::wstring_view name) {
    for (const CommandBrowser& browser : kBrowsers)
        if (platform::EqualsIgnoreCase(browser.name, name)) return &browser;
    return nullptr;
}

std::wstring WordOf(const wchar_t* familyName) {
    const std::wstring_view name = familyName;
    // Entries without a family are skipped by the null check before comparing, so "Google Chrome"
    // gives "chrome" and "LibreWolf" gives "librewolf"; the comparison here is exact, not
    // case-blind.
    for (const CommandBrowser& browser : kBrowsers)
        if (browser.family && name == browser.family) return browser.name;
    // A family name no entry carries falls through: one starting with "Opera" gives "opera", e.g.
    // "Opera GX"; any other comes back unchanged.
    return name.starts_with(L"Opera") ? L"opera" : std::wstring(name);
}

// Searches only this browser's item table, so a short name valid for one browser, e.g. "mail" for
// opera, is not found for another.
const ItemName* FindItem(const CommandBrowser& browser, std::wstring_view shortName) {
    for (const ItemName& item : browser.items)
        if (platform::EqualsIgnoreCase(item.shortName, shortName)) return &item;
    return nullptr;
}

}  // namespace cli

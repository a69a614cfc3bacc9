/*
 * Builds the fake machines and drives the wizard for the browser tests. A Generation sets the user
 * name, the OS major version and the two application data folders. The Put helpers write profile
 * trees in which every file holds its own relative name plus a mark, so a test can tell which run
 * wrote a file. RunJob, RunAgain and TickOnly work pages by control name. The listing helpers turn
 * the fake system's tree listing into sets or filtered text for comparison.
 */
#include "unit/browsers/BrowserScenes.h"

#include <algorithm>
#include <sstream>

#include "app/ItemPage.h"
#include "platform/Text.h"

namespace scenes {

const Generation& Vista() {
    static const Generation generation{"6", 6, L"C:\\Users\\ann\\AppData\\Roaming", L"C:\\Users\\ann\\AppData\\Local",
                                       L"C:\\Users\\ann\\AppData\\Roaming"};
    return generation;
}

const Generation& Xp() {
    static const Generation generation{"5", 5, L"C:\\Documents and Settings\\ann\\Application Data",
                                       L"C:\\Documents and Settings\\ann\\Local Settings\\Application Data",
                                       L"C:\\Documents and Settings\\ann\\Application Data"};
    return generation;
}

const Generation& OtherGeneration() {
    // Mixes a Users-layout path with Documents and Settings paths, so folder searches cannot rely
    // on one layout.
    static const Generation generation{"10", 10, L"C:\\Users\\ann\\AppData\\Roaming",
                                       L"C:\\Documents and Settings\\ann\\Local Settings\\Application Data",
                                       L"C:\\Documents and Settings\\ann\\Application Data"};
    return generation;
}

const std::vector<Generation>& AllGenerations() {
    // Holds copies of the three generations, built once on first use.
    static const std::vector<Generation> all{Vista(), Xp(), OtherGeneration()};
    return all;
}

void UseGeneration(fake::FakeSystem& system, const Generation& generation) {
    system.SetUserName(L"ann");
    system.SetMajorVersion(generation.major);
    // Each folder is made before it is registered as the app-data or local app-data folder, so the
    // fake system points at folders that exist.
    system.MakeFolder(generation.appData);
    system.SetAppDataFolder(generation.appData);
    system.MakeFolder(generation.local);
    system.SetLocalAppDataFolder(generation.local);
}

// Profile entry names from older releases. PutEntries writes each file, and for each folder it
// writes a top.dat and an inner\deep.dat.
const std::vector<std::wstring> kFirefoxFiles = {
    L"bookmarks.html", L"places.sqlite",   L"cookies.txt",     L"cookies.sqlite",     L"downloads.rdf",
    L"downloads.sqlite", L"extensions.ini", L"history.dat",    L"mimeTypes.rdf",      L"prefs.js",
    L"user.js",        L"formhistory.dat", L"formhistory.sqlite", L"key3.db",         L"signons.txt",
    L"signons2.txt",   L"signons3.txt",    L"signons.sqlite",  L"hostperm.1",         L"content-prefs.sqlite",
    L"search.rdf",     L"search.sqlite",   L"sessionstore.js", L"persdict.dat",       L"localstore.rdf"};
const std::vector<std::wstring> kFirefoxFolders = {L"extensions", L"preferences", L"searchplugins", L"chrome"};
const std::vector<std::wstring> kChromeFiles = {
    L"Bookmarks",    L"Cookies",   L"Current Session", L"Current Tabs", L"Extension Cookies", L"History",
    L"Last Session", L"Last Tabs", L"Preferences",     L"Thumbnails",   L"Visited Links",     L"Web Data"};
const std::vector<std::wstring> kChromeFolders = {L"Extensions", L"Plugin Data", L"Cache"};
const std::vector<std::wstring> kTodayFirefoxFiles = {
    L"favicons.sqlite",      L"extensions.json",  L"addons.json",        L"extension-preferences.json",
    L"extension-settings.json", L"handlers.json", L"autofill-profiles.json", L"logins.json",
    L"logins-backup.json",   L"key4.db",          L"permissions.sqlite", L"search.json.mozlz4",
    L"sessionstore.jsonlz4", L"xulstore.json"};
const std::vector<std::wstring> kTodayFirefoxFolders = {L"bookmarkbackups", L"sessionstore-backups"};
// Network\Cookies places a file inside a subfolder of the profile.
const std::vector<std::wstring> kTodayChromeFiles = {L"Network\\Cookies", L"Favicons", L"Top Sites"};
const std::vector<std::wstring> kTodayChromeFolders = {L"Sessions"};
const std::vector<std::wstring> kOperaFiles = {
    L"opera6.adr", L"bookmarks.adr", L"opcacrt6.dat",  L"contacts.adr",           L"cookies4.dat", L"download.dat",
    L"global.dat", L"global_history.dat", L"notes.adr", L"opcert6.dat",           L"adprefs.ini",  L"opera6.ini",
    L"operaprefs.ini", L"override_downloaded.ini",      L"search.ini",            L"speeddial.ini", L"urlfilter.ini",
    L"vlink4.dat", L"wand.dat"};
const std::vector<std::wstring> kOperaFolders = {L"keyboard", L"menu",    L"mouse",  L"dictionaries",
                                                 L"sessions", L"skin",    L"toolbar"};
const std::vector<std::wstring> kSafariFiles = {L"Bookmarks.plist", L"Downloads.plist",   L"Form Values.plist",
                                                L"History.plist",   L"LastSession.plist", L"TopSites.plist"};
const std::vector<std::wstring> kSafariFolders = {L"Cookies", L"PubSub"};

std::string Content(const std::wstring& name, const std::string& mark) {
    // The explicit length 4 keeps the NUL that the literal would otherwise end at. Files therefore
    // hold a NUL, 0xFF, CR and LF, so copies must be binary-exact. For places.sqlite with mark
    // saved, the result is 13 + 1 + 5 + 4 = 23 bytes.
    return platform::ToUtf8(name) + " " + mark + std::string("\0\xff\r\n", 4);
}

void PutEntries(fake::FakeSystem& system, const std::wstring& folder, const std::vector<std::wstring>& files,
                const std::vector<std::wstring>& folders, const std::string& mark) {
    system.MakeFolder(folder);
    for (const auto& name : files) system.PutFile(folder + L"\\" + name, Content(name, mark));
    // Each folder gets files at two depths, so copying must recurse. The name inside Content
    // carries the folder path, so equal file names in different folders hold different bytes.
    for (const auto& name : folders) {
        system.PutFile(folder + L"\\" + name + L"\\top.dat", Content(name + L"\\top.dat", mark));
        system.PutFile(folder + L"\\" + name + L"\\inner\\deep.dat", Content(name + L"\\inner\\deep.dat", mark));
    }
}

void PutProfilesIni(fake::FakeSystem& system, const std::wstring& firefoxFolder, const std::wstring& pathValue) {
    // firefoxFolder is expected to end in a backslash, as FirefoxFolder returns, so no separator
    // is added. pathValue is written verbatim, and IsRelative=1 marks it relative to that folder.
    system.PutFile(firefoxFolder + L"profiles.ini",
                   "[General]\r\nStartWithLastProfile=1\r\n\r\n[Profile0]\r\nName=default\r\nIsRelative=1\r\nPath=" +
                       platform::ToUtf8(pathValue) + "\r\n");
}

void PutFirefox(fake::FakeSystem& system, const std::wstring& firefoxFolder, const std::wstring& pathValue,
                const std::wstring& profileFolder, const std::string& mark) {
    PutProfilesIni(system, firefoxFolder, pathValue);
    PutEntries(system, profileFolder, kFirefoxFiles, kFirefoxFolders, mark);
}

std::string TodaysProfilesIni() {
    // A newer profiles.ini. The install section's Default names a different profile from the
    // Profile0 marked Default=1, and the sections are out of numeric order.
    return "[Install308046B0AF4A39CB]\r\nDefault=Profiles/used.default-release\r\nLocked=1\r\n\r\n"
           "[Profile1]\r\nName=default-release\r\nIsRelative=1\r\nPath=Profiles/used.default-release\r\n\r\n"
           "[Profile0]\r\nName=default\r\nIsRelative=1\r\nPath=Profiles/old.default\r\nDefault=1\r\n\r\n"
           "[General]\r\nStartWithLastProfile=1\r\nVersion=2\r\n";
}

// Both helpers return folders ending in a backslash.
std::wstring FirefoxFolder(const std::wstring& piece) { return piece + L"\\Mozilla\\Firefox\\"; }
std::wstring ChromeFolder(const std::wstring& piece) { return piece + L"\\Google\\Chrome\\User Data\\Default\\"; }

std::set<std::wstring> BesideLayout::Entries() const {
    // Gives the profile's top-level names, its files and folders, in one sorted set; the beside
    // entry is not included.
    std::set<std::wstring> names(files.begin(), files.end());
    names.insert(folders.begin(), folders.end());
    return names;
}

void BesideLayout::Put(fake::FakeSystem& system, const std::wstring& piece, const std::string& mark) const {
    // The profile goes into Folder(piece). The beside entry is written into Parent(piece) as a
    // folder with its two files.
    PutEntries(system, Folder(piece), files, folders, mark);
    PutEntries(system, Parent(piece), {}, {beside}, mark);
}

const BesideLayout& Opera() {
    static const BesideLayout layout{
        L"Opera", L"TForm2", L"TForm3", L"\\Opera\\Opera", L"profile", kOperaFiles, kOperaFolders, L"mail",
        {{L"opera6.adr"}, {L"opcacrt6.dat"}, {L"contacts.adr"}, {L"cookies4.dat"}, {L"download.dat"},
         {L"global.dat"}, {L"keyboard"}, {L"mail"}, {L"menu"}, {L"mouse"}, {L"notes.adr"}, {L"opcert6.dat"},
         {L"adprefs.ini", L"opera6.ini", L"override_downloaded.ini", L"search.ini", L"speeddial.ini", L"urlfilter.ini"},
         {L"sessions"}, {L"skin"}, {L"toolbar"}, {L"vlink4.dat"}, {L"wand.dat"}},
        L"speeddial.ini"};
    return layout;
}

const BesideLayout& Safari() {
    static const BesideLayout layout{
        L"Safari", L"TForm10", L"TForm11", L"\\Apple Computer", L"Safari", kSafariFiles, kSafariFolders,
        L"Preferences",
        {{L"Bookmarks.plist"}, {L"Cookies"}, {L"Downloads.plist"}, {L"PubSub"}, {L"Form Values.plist"},
         {L"History.plist"}, {L"LastSession.plist"}, {L"Preferences"}, {L"TopSites.plist"}},
        L"Bookmarks.plist"};
    return layout;
}

const std::vector<SearchCase>& StandardSearchCases() {
    static const std::vector<SearchCase> cases{
        {Vista(), {L"appdata", L"local", L"roaming"}, L"appdata"},
        {Vista(), {L"local", L"roaming"}, L"local"},
        {Xp(), {L"local", L"roaming"}, L"roaming"},
        {Xp(), {L"local"}, L"local"},
        {OtherGeneration(), {L"appdata", L"local"}, L"local"},
    };
    return cases;
}

// After the generation is set up, the app-data folder is redirected to D:\Redirected, so it no
// longer matches the generation's own folders.
void UseSearchCase(fake::FakeSystem& system, const SearchCase& run) {
    UseGeneration(system, run.generation);
    system.AddDrive(L'D');
    system.MakeFolder(L"D:\\Redirected");
    system.SetAppDataFolder(L"D:\\Redirected");
}

std::wstring SearchPlace(const SearchCase& run, const std::wstring& where) {
    // "appdata" means the redirected folder, "local" the generation's local folder, and any other
    // name its roaming folder.
    return where == L"appdata" ? std::wstring(L"D:\\Redirected")
                               : where == L"local" ? run.generation.local : run.generation.roaming;
}

std::wstring RunJob(support::Wizard& wizard, const std::wstring& operation, const std::wstring& browser,
                    const std::wstring& location) {
    // The returned class name identifies the page that Choose opened, and later calls find its
    // controls through it.
    wizard.Choose(operation, browser);
    const std::wstring page = wizard.app.ActiveForm()->ClassName();
    RunAgain(wizard, page, location);
    return page;
}

void RunAgain(support::Wizard& wizard, const std::wstring& page, const std::wstring& location) {
    // JvDirectoryEdit2 takes the location, and Button1 starts the job.
    wizard.Type(page, L"JvDirectoryEdit2", location);
    wizard.Click(page, L"Button1");
}

namespace {
int ItemCount(const support::Wizard& wizard, const std::wstring& page) {
    // dynamic_cast on a reference throws std::bad_cast if the page window is not an app::ItemPage.
    return dynamic_cast<const app::ItemPage&>(wizard.Window(page)).ItemCount();
}
}  // namespace

void TickOnly(support::Wizard& wizard, const std::wstring& page, const std::set<int>& boxes) {
    const auto box = [&](int number) -> ui::CheckBox& {
        return wizard.Get<ui::CheckBox>(page, L"CheckBox" + std::to_wstring(number));
    };
    // All boxes are cleared, then each wanted box is clicked. If the result differs, some wanted
    // box did not take a click, so every box is selected and each unwanted one is clicked off
    // again. Boxes are numbered from 1 to ItemCount.
    wizard.Click(page, L"Deselect");
    for (int number : boxes) wizard.Click(page, box(number).Name());
    if (TickedBoxes(wizard, page) == boxes) return;
    // A disabled box is wanted: only "Select All" ticks it.
    wizard.Click(page, L"Select All");
    for (int number = 1; number <= ItemCount(wizard, page); ++number)
        if (!boxes.contains(number)) wizard.Click(page, box(number).Name());
}

std::set<int> VisibleTicks(const support::Wizard& wizard, const std::wstring& page) {
    std::set<int> shown;
    // Tick images start at Image3, so item n shows Image n+2. The set holds image numbers, not box
    // numbers.
    for (int image = 3; image < 3 + ItemCount(wizard, page); ++image)
        if (wizard.Control(page, L"Image" + std::to_wstring(image)).Visible()) shown.insert(image);
    return shown;
}

std::set<int> TickedBoxes(const support::Wizard& wizard, const std::wstring& page) {
    std::set<int> ticked;
    for (int box = 1; box <= ItemCount(wizard, page); ++box)
        if (wizard.Get<ui::CheckBox>(page, L"CheckBox" + std::to_wstring(box)).Checked()) ticked.insert(box);
    return ticked;
}

bool Finished(const support::Wizard& wizard, const std::wstring& page) {
    // A page counts as finished when Button8 is showing and Button1 is hidden.
    return wizard.Control(page, L"Button8").Visible() && !wizard.Control(page, L"Button1").Visible();
}

namespace {
// "name = bytes" or "name\\..."
std::string TopName(const std::string& line) { return line.substr(0, std::min(line.find(" = "), line.find('\\'))); }
}  // namespace

std::set<std::wstring> TopLevel(const fake::FakeSystem& system, const std::wstring& folder) {
    std::set<std::wstring> names;
    // An absent folder gives an empty set instead of a listing.
    if (!system.IsFolder(folder)) return names;
    std::istringstream lines(system.TreeListing(folder));
    for (std::string line; std::getline(lines, line);) names.insert(platform::FromUtf8(TopName(line)));
    return names;
}

std::string ListingOf(const fake::FakeSystem& system, const std::wstring& folder, const std::set<std::wstring>& names) {
    std::string kept;
    std::istringstream lines(system.TreeListing(folder));
    for (std::string line; std::getline(lines, line);)
        if (names.contains(platform::FromUtf8(TopName(line)))) kept += line + "\n";
    return kept;
}

namespace {
bool IsManifest(const std::string& name) {
    // Matches names that begin with the program's prefix and end in " backup.sha256". The size
    // test keeps substr in range.
    return name.rfind("Tallowbox ", 0) == 0 && name.size() > 14 && name.substr(name.size() - 14) == " backup.sha256";
}
}  // namespace

std::string BackupListing(const fake::FakeSystem& system, const std::wstring& folder) {
    std::string kept;
    std::istringstream lines(system.TreeListing(folder));
    // Gives the listing without manifest lines, for comparing what a backup holds apart from its
    // proof.
    for (std::string line; std::getline(lines, line);)
        if (!IsManifest(TopName(line))) kept += line + "\n";
    return kept;
}

std::set<std::wstring> BackupTopLevel(const fake::FakeSystem& system, const std::wstring& folder) {
    std::set<std::wstring> names = TopLevel(system, folder);
    std::erase_if(names, [](const std::wstring& name) { return IsManifest(platform::ToUtf8(name)); });
    return names;
}

std::vector<std::wstring> WithoutUndoCopy(const std::vector<std::wstring>& journal) {
    const auto undo = [](const std::wstring& line) {
        return line.find(L"\\Tallowbox\\Before restore\\") != std::wstring::npos;
    };
    // Searching from the end finds the last line that names an undo folder. base() then points
    // just past it, so only later lines are kept. If no line matches, rend().base() is begin() and
    // the whole journal is returned.
    const auto last = std::find_if(journal.rbegin(), journal.rend(), undo);
    return {last.base(), journal.end()};
}

}  // namespace scenes

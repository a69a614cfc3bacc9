#pragma once
// What the Safari pages copy, the same both ways: files and folders of the
// Safari folder, with "Preferences" from the "Apple Computer" folder above
// it, so the table is walked in three parts around that item. Folders go
// with CopyFolderTree and merge with a folder of that name at the target.
#include <string>

#include "app/ItemSteps.h"
#include "services/PageEnvironment.h"

namespace browsers {

// The backup's walk: the page's ticked items of the Safari found into
// location, made when missing. The restore page saves what it will replace
// with it. Returns false when something that is there could not be copied.
bool BackUpSafariItems(app::ItemPage& page, platform::System& system, const services::PageEnvironment& safari,
                       const std::wstring& location);

inline const app::ItemStep kSafariBeforePreferences[] = {
    {.box = 1, .tickImage = 3, .files = {L"Bookmarks.plist"}},
    {.box = 2, .tickImage = 4, .folder = L"Cookies", .ifFolderMissing = app::IfFolderMissing::Untick},
    {.box = 3, .tickImage = 5, .files = {L"Downloads.plist"}},
    {.box = 4, .tickImage = 6, .folder = L"PubSub", .ifFolderMissing = app::IfFolderMissing::Untick},
    {.box = 5, .tickImage = 7, .files = {L"Form Values.plist"}},
    {.box = 6, .tickImage = 8, .files = {L"History.plist"}},
    {.box = 7, .tickImage = 9, .files = {L"LastSession.plist"}},
};

inline const app::ItemStep kSafariPreferences[] = {
    {.box = 8, .tickImage = 10, .folder = L"Preferences", .ifFolderMissing = app::IfFolderMissing::Untick},
};

inline const app::ItemStep kSafariAfterPreferences[] = {
    {.box = 9, .tickImage = 11, .files = {L"TopSites.plist"}},
};

}  // namespace browsers

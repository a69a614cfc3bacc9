#pragma once
// What every restore does before its first change: it checks the files its
// ticked items will read against the backup's manifest, and it saves what it
// is about to replace, through the backup's own steps, into a folder of its
// own under the local application data ("Tallowbox\Before restore\<browser>
// <profile> <date>"). Restoring from that folder undoes the restore. The ten
// newest such folders of a browser are kept.
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/ItemSteps.h"

namespace app {

// The files a restore's ticked items will read: each item's files with the
// companions that go with them, its folders whole, its hive files.
class ItemReads {
public:
    explicit ItemReads(platform::System& system) : system_(system) {}

    // boxes: the page's item boxes; null where every step runs always.
    void Add(const ItemPage* boxes, std::span<const ItemStep> items, const ItemPaths& paths);
    void AddFolder(const std::wstring& folder);
    bool Wants(const std::wstring& path) const;

private:
    void AddFile(const std::wstring& path);

    platform::System& system_;
    std::set<std::wstring> files_;          // PathKey
    std::vector<std::wstring> folders_;     // PathKey + "\"
    std::set<std::wstring> leftOut_;        // PathKey
};

struct RestoreSubject {
    std::wstring browser;   // "Firefox": the manifest the restore checks, and the undo folder's first word
    std::wstring job;       // the manifest's job name, for the backup and the undo copy: "Firefox", "Firefox safe"
    std::wstring profile;   // the folder the restore writes into; its last name names the undo folder
};

// The backup's walk of the restore's ticked items into folder, through system.
// Returns false when something that is there could not be saved.
using SaveWalk = std::function<bool(platform::System& system, const std::wstring& folder)>;

// Checks the location against its manifest (when it has one), then saves
// what the restore will replace and sets the page's undo folder. False, with
// the reason shown and nothing changed, when the restore must not go on.
bool PrepareRestore(JobPage& page, platform::System& system, const std::wstring& location,
                    const RestoreSubject& subject, const ItemReads& reads, const SaveWalk& save);
// The same on an item page, whose boxes and tick images the save leaves as they were.
bool PrepareRestore(ItemPage& page, platform::System& system, const std::wstring& location,
                    const RestoreSubject& subject, const ItemReads& reads, const SaveWalk& save);

// How many undo folders of one browser are kept.
inline constexpr std::size_t kUndoFoldersKept = 10;

}  // namespace app

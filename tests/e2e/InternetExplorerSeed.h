#pragma once
// A seeded Internet Explorer for the job scenarios: one value in each of its
// keys but "LinksBar", which stays away, and a few files in its three folders;
// checks of a backup made from it and of its folders after they were lost
// and restored. Keys, values and folders go again at the end of the scope.
#include <string>
#include <vector>

#include "e2e/FileTrees.h"
#include "e2e/JobSteps.h"

namespace e2e {

// The keys get one value each in the prefix's own registry; the value, and
// each key this made, go again at the end of the scope.
class SeededRegistry {
public:
    SeededRegistry();
    ~SeededRegistry();
    SeededRegistry(const SeededRegistry&) = delete;
    SeededRegistry& operator=(const SeededRegistry&) = delete;

private:
    std::vector<std::wstring> made_;
};

class SeededInternetExplorer {
public:
    // usersLayout: the data folder lies in the local folder and the cookies
    // below the roaming "Microsoft\Windows", as the "Users" layout has them.
    SeededInternetExplorer(const Layout& layout, bool usersLayout);

    // One hive file per seeded key holding its value, none for the missing
    // key, and the three folders byte for byte.
    void ExpectBackup(const std::wstring& backup) const;
    // The folders are lost; the browser has begun a new cookie index.
    void LoseFolders() const;
    // The folders as seeded, all but the cookie index at the top of
    // "Cookies", which keeps the browser's own. The keys are not checked:
    // Wine restores no hive file.
    void ExpectRestored() const;
    // The three folders as they are now, each under its own name.
    Tree Folders() const;

    // Where the browser keeps its data ("brndlog.txt" and "Recovery") and
    // its cookies and favourites.
    struct Places {
        std::wstring data;
        std::wstring cookies;
        std::wstring favorites;
        std::wstring recovery;
    };

private:
    Places places_;
    Scratch scratch_;
    SeededRegistry registry_;
    Tree savedCookies_;
    Tree savedFavorites_;
    Tree savedRecovery_;
};

}  // namespace e2e

/*
 * Works out Internet Explorer's folders from the page environment, and checks whether a restore
 * would write into a profile folder that is missing.
 */
#include "browsers/ie/IeFolders.h"

#include "services/FileChecks.h"

namespace browsers::ie {

IeFolders WorkOutIeFolders(const services::PageEnvironment& environment) {
    const std::wstring profile = services::ProfileRoot(environment.generation, environment.drive, environment.user);
    // With profile P, generation "6" gives P plus RoamingPiece("6") and "\Microsoft\Windows"; any
    // other generation gives P itself.
    const std::wstring cookiesParent =
        environment.generation == L"6" ? profile + services::RoamingPiece(L"6") + L"\\Microsoft\\Windows" : profile;
    return {cookiesParent, profile, environment.settingsFolder};
}

bool ProfileFolderMissing(platform::System& system, const IeFolders& folders, const std::wstring& location,
                          bool cookies, bool favorites) {
    // Only an item that was asked for and whose folder the location holds counts; with neither,
    // the answer is false whatever the profile is.
    const bool intoProfile = (cookies && services::FolderExists(system, location + L"\\Cookies")) ||
                             (favorites && services::FolderExists(system, location + L"\\Favorites"));
    return intoProfile && !services::FolderExists(system, folders.profileFolder);
}

}  // namespace browsers::ie

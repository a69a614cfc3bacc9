#pragma once
// The folders Internet Explorer keeps its cookies, favourites and sessions
// in, for the Windows generation of the page environment.
#include <string>

#include "platform/System.h"
#include "services/PageEnvironment.h"

namespace browsers::ie {

struct IeFolders {
    std::wstring cookiesParent;  // holds "Cookies"
    std::wstring profileFolder;  // holds "Favorites"
    std::wstring dataFolder;     // the folder "brndlog.txt" was found in, ending with "\"; holds "Recovery"
};

// Generation "6": the "Users" layout with the cookies under the roaming
// "Microsoft\Windows" folder; every other generation: "Documents and
// Settings", with the cookies in the profile folder itself.
IeFolders WorkOutIeFolders(const services::PageEnvironment& environment);

// Whether a restore from location would put "Cookies" or "Favorites" (those
// asked for that the location holds) into a profile folder that is not there:
// the folder built from the logon name is missing for a domain account whose
// folder is "name.DOMAIN", and the copy would make a stray one.
bool ProfileFolderMissing(platform::System& system, const IeFolders& folders, const std::wstring& location,
                          bool cookies, bool favorites);

}  // namespace browsers::ie

#include "browsers/ie/IeFolders.h"

namespace browsers::ie {

IeFolders WorkOutIeFolders(const services::PageEnvironment& environment) {
    const std::wstring profile = services::ProfileRoot(environment.generation, environment.drive, environment.user);
    const std::wstring cookiesParent =
        environment.generation == L"6" ? profile + services::RoamingPiece(L"6") + L"\\Microsoft\\Windows" : profile;
    return {cookiesParent, profile, environment.settingsFolder};
}

}  // namespace browsers::ie

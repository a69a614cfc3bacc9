/*
 * Lists the Firefox family's profiles through Firefox's page environment, and gives a profile's
 * folder without its closing "\".
 */
#include "browsers/firefox/FirefoxFamily.h"

#include "services/PageEnvironment.h"

namespace browsers {

services::ProfileList ListFirefoxFamily(platform::System& system, services::SearchOrder order) {
    return services::ListFirefoxProfiles(
        system, services::WorkOutPageEnvironment(system, services::Browser::Firefox, order));
}

std::wstring FirefoxProfilePath(const services::BrowserProfile& profile) {
    std::wstring path = profile.folder;
    // Only one "\" goes: "C:\p\" gives "C:\p", and an empty folder stays empty.
    if (!path.empty() && path.back() == L'\\') path.pop_back();
    return path;
}

}  // namespace browsers

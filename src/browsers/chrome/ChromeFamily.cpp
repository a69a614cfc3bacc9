/*
 * Works out Chrome's page environment in the standard search order and hands it to the Chromium
 * profile listing.
 */
#include "browsers/chrome/ChromeFamily.h"

#include "services/PageEnvironment.h"

namespace browsers {

services::ProfileList ListChromeFamily(platform::System& system) {
    return services::ListChromiumProfiles(
        system, services::WorkOutPageEnvironment(system, services::Browser::Chrome, services::SearchOrder::Standard));
}

}  // namespace browsers

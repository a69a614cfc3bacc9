#pragma once
// The profiles the Chrome pages offer: Chrome's found by the pages' own
// search first, then every profile of each Chromium browser.
#include "platform/System.h"
#include "services/BrowserProfiles.h"

namespace browsers {

services::ProfileList ListChromeFamily(platform::System& system);

}  // namespace browsers

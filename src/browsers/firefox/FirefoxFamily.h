#pragma once
// The profiles the Firefox pages offer: every profile of Firefox's
// "profiles.ini" found by the page's own search, its profile in use first
// chosen, then those of each browser built on Firefox.
#include "platform/System.h"
#include "services/BrowserProfiles.h"
#include "services/ProfileLocations.h"

namespace browsers {

services::ProfileList ListFirefoxFamily(platform::System& system, services::SearchOrder order);

// The profile folder without its closing "\", as the Firefox pages' steps take it.
std::wstring FirefoxProfilePath(const services::BrowserProfile& profile);

}  // namespace browsers

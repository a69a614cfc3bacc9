#pragma once
// Where a Firefox profile lies, from its path value in "profiles.ini".
// A relative value (normally "Profiles/xxxxxxxx.default") lies under the
// Firefox folder; a drive or network path is the profile folder itself.
#include <string>

namespace services {

// firefoxFolder ends with "\". Every "/" becomes "\"; nothing is added at the
// end, so an empty value gives the Firefox folder, where the entries then lie
// beside "profiles.ini".
std::wstring FirefoxProfileFolder(const std::wstring& firefoxFolder, const std::wstring& pathValue);

}  // namespace services

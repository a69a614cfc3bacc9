#pragma once
// Versions in dotted-number form: "1.10.0" is newer than "1.9.9", "1.1"
// equals "1.1.0". Each part counts by its leading digits.
#include <string_view>

namespace app {

// Whether the text starts with a digit, as every version does.
bool IsVersion(std::wstring_view version);

// Negative, zero or positive as a is older than, equal to or newer than b.
int CompareVersions(std::wstring_view a, std::wstring_view b);

}  // namespace app

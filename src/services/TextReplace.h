#pragma once
#include <string>

namespace services {

// Every occurrence of pattern in text, found without regard to letter case,
// replaced by replacement; matches do not overlap and are taken from the left.
// An empty pattern leaves the text as it is.
std::wstring ReplaceAllIgnoreCase(const std::wstring& text, const std::wstring& pattern,
                                  const std::wstring& replacement = {});

}  // namespace services

#pragma once
// Holds the program in a named state for a picture taken from outside: drives
// it there, creates the ready file, and ends the program once the ready file
// is gone again.
#include <string>

namespace e2e {

// States: intro, item-page, safe-page, about.
void Pose(const std::wstring& exePath, const std::wstring& state, const std::wstring& readyFile);

}  // namespace e2e

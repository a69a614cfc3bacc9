#pragma once
// What the job scenarios share: the intro page's caption and the two Windows
// generations a scenario runs on.
#include <string>

#include "e2e/FileTrees.h"

namespace e2e {

inline const std::wstring kIntro = L"Tallowbox 1.1.0";

struct Layout {
    const wchar_t* version;  // as Wine's prefix takes it
    ProfilePlaces places;
};

Layout Generation6();
Layout Generation5();

// Wine has no "Documents and Settings"; the scenario makes the tree and takes it away.
struct DocumentsAndSettingsTree {
    Scratch scratch{{DocumentsAndSettings()}};
};

}  // namespace e2e

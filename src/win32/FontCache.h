#pragma once
// The fonts the model asks for, created once each and kept for the view's life.
#include <vector>

#include "ui/Control.h"
#include "win32/ViewHandles.h"

namespace win32 {

class FontCache {
public:
    HFONT Get(const ui::Font& font);

private:
    struct Entry {
        ui::Font font;
        FontHandle handle;
    };
    std::vector<Entry> entries_;
};

}  // namespace win32

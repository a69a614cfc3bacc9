#pragma once
// Our pictures, loaded from the program's resources on first use and drawn
// stretched into a control's bounds. Magenta pixels are transparent.
#include <map>

#include "ui/Control.h"
#include "win32/ViewHandles.h"

namespace win32 {

class Artwork {
public:
    explicit Artwork(HINSTANCE instance) : instance_(instance) {}
    void Draw(HDC dc, ui::Picture picture, const RECT& bounds);

private:
    HBITMAP Bitmap(ui::Picture picture);

    HINSTANCE instance_;
    std::map<ui::Picture, BitmapHandle> bitmaps_;
};

}  // namespace win32

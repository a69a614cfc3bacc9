#pragma once
// What every window of the view shares: the module, fonts, pictures, a device
// context to measure texts in, whether a box of the view itself (folder
// browser, message box) is open, and the order in which the forms were last
// active.
#include <vector>

#include "win32/Artwork.h"
#include "win32/FontCache.h"

namespace ui { class Application; }

namespace win32 {

struct ViewContext {
    explicit ViewContext(HINSTANCE module) : instance(module), artwork(module) {}

    HINSTANCE instance;
    FontCache fonts;
    Artwork artwork;
    MemoryDc measuring{::CreateCompatibleDC(nullptr)};  // like the screen
    int openBoxes = 0;
    std::vector<HWND> lastActive;  // most recent first
};

// Counts a box of the view as open for one scope.
class OpenBox {
public:
    explicit OpenBox(ViewContext& view) : view_(view) { ++view_.openBoxes; }
    ~OpenBox() { --view_.openBoxes; }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;

private:
    ViewContext& view_;
};

// While a handler runs or a box is open no control of the program takes input.
bool InputBlocked(const ViewContext& view, const ui::Application& app);

}  // namespace win32

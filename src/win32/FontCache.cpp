#include "win32/FontCache.h"

#include <cwchar>

namespace win32 {

namespace {

// The colour is drawn by the control's owner, not by the font.
bool SameFace(const ui::Font& a, const ui::Font& b) {
    return a.face == b.face && a.height == b.height && a.bold == b.bold && a.underline == b.underline;
}

}  // namespace

HFONT FontCache::Get(const ui::Font& font) {
    for (const Entry& entry : entries_)
        if (SameFace(entry.font, font)) return entry.handle.get();

    LOGFONTW description{};
    description.lfHeight = -font.height;  // character height in pixels, as the model gives it
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    description.lfUnderline = font.underline;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfQuality = DEFAULT_QUALITY;
    std::wcsncpy(description.lfFaceName, font.face.c_str(), LF_FACESIZE - 1);
    FontHandle handle(::CreateFontIndirectW(&description));
    HFONT result = handle ? handle.get() : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    if (handle) entries_.push_back({font, std::move(handle)});
    return result;
}

}  // namespace win32

/*
 * Maps each picture to a bitmap resource, loads the bitmap on first request and caches its handle.
 * It then stretches the bitmap into the given rectangle, leaving pixels of the key colour undrawn.
 */
#include "win32/Artwork.h"

#include "win32/res/resource.h"

namespace win32 {

namespace {

constexpr COLORREF kTransparentKey = RGB(255, 0, 255);

struct PictureResource {
    ui::Picture picture;
    int id;
};

constexpr PictureResource kPictures[] = {
    {ui::Picture::BannerIntro, IDB_BANNER_INTRO},     {ui::Picture::BannerIE, IDB_BANNER_IE},
    {ui::Picture::BannerFirefox, IDB_BANNER_FIREFOX}, {ui::Picture::BannerOpera, IDB_BANNER_OPERA},
    {ui::Picture::BannerChrome, IDB_BANNER_CHROME},   {ui::Picture::BannerSafari, IDB_BANNER_SAFARI},
    {ui::Picture::BannerSafe, IDB_BANNER_SAFE},       {ui::Picture::BottomBand, IDB_BOTTOM_BAND},
    {ui::Picture::Tick, IDB_TICK},                    {ui::Picture::Logo, IDB_LOGO},
};

int ResourceId(ui::Picture picture) {
    for (const PictureResource& entry : kPictures)
        if (entry.picture == picture) return entry.id;
    // Picture::None and any unlisted picture get 0, which Bitmap treats as having no resource.
    return 0;
}

}  // namespace

HBITMAP Artwork::Bitmap(ui::Picture picture) {
    auto found = bitmaps_.find(picture);
    if (found != bitmaps_.end()) return found->second.get();
    const int id = ResourceId(picture);
    BitmapHandle bitmap(id ? static_cast<HBITMAP>(::LoadImageW(instance_, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0,
                                                                LR_CREATEDIBSECTION))
                           : nullptr);
    HBITMAP result = bitmap.get();
    // A missing or failed load is cached as a null handle too, so it is not retried and Draw keeps
    // skipping that picture.
    bitmaps_.emplace(picture, std::move(bitmap));
    return result;
}

void Artwork::Draw(HDC dc, ui::Picture picture, const RECT& bounds) {
    HBITMAP bitmap = Bitmap(picture);
    if (!bitmap) return;
    BITMAP size{};
    ::GetObjectW(bitmap, sizeof size, &size);
    MemoryDc source(::CreateCompatibleDC(dc));
    SelectedObject selected(source.get(), bitmap);
    ::TransparentBlt(dc, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, source.get(),
                     0, 0, size.bmWidth, size.bmHeight, kTransparentKey);
}

}  // namespace win32

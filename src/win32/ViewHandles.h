#pragma once
// Owners for the view's GDI, window and shell handles, on the shared
// UniqueHandle, plus the scoped device-context and COM helpers of painting and
// the folder browser.
#include <objbase.h>

#include "win32/Handles.h"
#include "win32/WindowsApi.h"

namespace win32 {

template <typename T>
struct GdiObjectCloser {
    static T Invalid() { return nullptr; }
    static void Close(T object) { ::DeleteObject(object); }
};

struct MemoryDcCloser {
    static HDC Invalid() { return nullptr; }
    static void Close(HDC dc) { ::DeleteDC(dc); }
};

struct WindowCloser {
    static HWND Invalid() { return nullptr; }
    static void Close(HWND window) { ::DestroyWindow(window); }
};

struct ItemIdListCloser {
    static LPITEMIDLIST Invalid() { return nullptr; }
    static void Close(LPITEMIDLIST list) { ::CoTaskMemFree(list); }
};

using FontHandle = UniqueHandle<HFONT, GdiObjectCloser<HFONT>>;
using BitmapHandle = UniqueHandle<HBITMAP, GdiObjectCloser<HBITMAP>>;
using MemoryDc = UniqueHandle<HDC, MemoryDcCloser>;
using WindowOwner = UniqueHandle<HWND, WindowCloser>;
using ItemIdList = UniqueHandle<LPITEMIDLIST, ItemIdListCloser>;

// Selects a GDI object into a device context for one scope.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(::SelectObject(dc, object)) {}
    ~SelectedObject() { ::SelectObject(dc_, previous_); }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// BeginPaint/EndPaint for one WM_PAINT.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window) { dc_ = ::BeginPaint(window, &paint_); }
    ~PaintScope() { ::EndPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC Dc() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// GetDC/ReleaseDC.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(::GetDC(window)) {}
    ~WindowDc() { ::ReleaseDC(window_, dc_); }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    HDC Dc() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// COM for the calling thread, for as long as the scope lasts.
class ComApartment {
public:
    ComApartment() : initialised_(SUCCEEDED(::CoInitialize(nullptr))) {}
    ~ComApartment() {
        if (initialised_) ::CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool initialised_;
};

}  // namespace win32

/*
 * Shows the shell folder picker owned by the given window and converts the chosen item to a
 * file-system path.
 */
#include "win32/FolderBrowser.h"

#include "win32/ViewHandles.h"

namespace win32 {

std::optional<std::wstring> BrowseForFolder(HWND owner) {
    ComApartment com;
    BROWSEINFOW request{};
    request.hwndOwner = owner;
    request.ulFlags = BIF_RETURNONLYFSDIRS;
    ItemIdList chosen(::SHBrowseForFolderW(&request));
    if (!chosen) return std::nullopt;
    wchar_t path[MAX_PATH] = {};
    if (!::SHGetPathFromIDListW(chosen.get(), path)) return std::nullopt;
    return std::wstring(path);
}

}  // namespace win32

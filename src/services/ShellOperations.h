#pragma once
// The copies and renames the pages ask of the shell and of the file functions.
// A page carries on whatever the system did; the copies still say whether they
// worked, so that an item that could not be saved is not shown as done.
#include <string>

#include "platform/System.h"

namespace services {

// Copies a folder (or a file) with the shell, no window, no questions,
// existing files replaced, missing folders made. Into an existing folder the
// copy keeps its name; onto a missing path the copy becomes that path; onto a
// missing path ending in "\" the folder is made first and the copy goes in.
// Returns the shell's result: 0 when everything was copied.
int CopyFolderTree(platform::System& system, const std::wstring& source, const std::wstring& targetFolder);

// The same copy owned by the application's main window, so that any box the
// shell shows for a failure belongs to the program. Returns the shell's result.
int PageCopy(platform::System& system, platform::WindowHandle mainWindow, const std::wstring& source,
             const std::wstring& targetFolder);

// Copies the entries of the folder source into the folder copy (made when
// missing), merging as CopyFolderTree does, except the file leftOut that
// stands directly in source; entries of that name deeper down are copied.
// One shell request, no owner; nothing in source changes. Returns the
// shell's result, 0 also when nothing but leftOut was there.
int CopyFolderTreeWithout(platform::System& system, const std::wstring& source, const std::wstring& copy,
                          const std::wstring& leftOut);

// Gives a file or folder a new name within its folder.
void RenameShellItem(platform::System& system, const std::wstring& oldPath, const std::wstring& newPath);

// Copies one file over whatever file of that name is there; makes no folders.
// Returns whether the file was copied.
bool CopyFileItem(platform::System& system, const std::wstring& source, const std::wstring& target);

}  // namespace services

#pragma once
// The copies and renames the pages ask of the program's folder copy, the shell
// and the file functions.
// A page carries on whatever the system did; the copies still say whether they
// worked, so that an item that could not be saved is not shown as done.
#include <string>

#include "platform/System.h"
#include "services/CopyProgress.h"

namespace services {

// Copies a folder (or a file) with the program's folder copy, which gives the
// shell copy's results: into an existing folder the copy keeps its name; onto
// a missing path the copy becomes that path; onto a missing path ending in
// "\" the folder is made first and the copy goes in. Returns 0 when
// everything was copied (see CopyFolder). progress may be null.
int CopyFolderTree(platform::System& system, const std::wstring& source, const std::wstring& targetFolder,
                   CopyProgress* progress = nullptr);

// The page copy: into the target folder, which is made first when missing,
// so the copy always keeps its name.
int PageCopy(platform::System& system, const std::wstring& source, const std::wstring& targetFolder,
             CopyProgress* progress = nullptr);

// Copies the entries of the folder source into the folder copy (made when
// missing), merging as CopyFolderTree does, except the file leftOut that
// stands directly in source; entries of that name deeper down are copied.
// Nothing in source changes. Returns the first failure of the entries'
// copies, or the system's error when source cannot be listed; 0 also when
// nothing but leftOut was there. progress may be null.
int CopyFolderTreeWithout(platform::System& system, const std::wstring& source, const std::wstring& copy,
                          const std::wstring& leftOut, CopyProgress* progress = nullptr);

// Gives a file or folder a new name within its folder.
void RenameShellItem(platform::System& system, const std::wstring& oldPath, const std::wstring& newPath);

// Copies one file over whatever file of that name is there; makes no folders.
// Returns whether the file was copied.
bool CopyFileItem(platform::System& system, const std::wstring& source, const std::wstring& target);

}  // namespace services

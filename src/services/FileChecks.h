#pragma once
// Whether a path names a folder or a file, as the pages test their sources.
#include <string>

#include "platform/System.h"

namespace services {

// True when the path's attributes can be read and carry the folder flag.
bool FolderExists(platform::System& system, const std::wstring& path);

// True when the path names an existing entry that is not a folder. A file
// whose attributes cannot be read (held open by another program) still counts
// when a directory search sees it.
bool FileExists(platform::System& system, const std::wstring& path);

// The first of the ";"-separated folders that holds a file (not a folder)
// called name: that folder joined with name; empty when none does or name is
// empty. Only the listed folders are searched, never the current directory;
// empty entries are skipped and a drive entry ("C:") gets no "\" added.
std::wstring SearchFileInDirs(platform::System& system, const std::wstring& name, const std::wstring& dirList);

}  // namespace services

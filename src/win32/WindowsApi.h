#pragma once
// <windows.h> for the real backends, without the A/W macros that share a name
// with a member of platform::System: with them, a file that sees both would
// declare CopyFileW where every other file declares CopyFile. Include this
// instead of <windows.h>, before any header of the logic.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#include <tlhelp32.h>
#include <wincrypt.h>

#undef CopyFile
#undef CreateDirectory
#undef DeleteFile
#undef GetComputerName
#undef GetCurrentDirectory
#undef GetFileAttributes
#undef GetUserName
#undef GetWindowsDirectory
#undef LookupPrivilegeValue
#undef MoveFile
#undef MoveFileEx
#undef RegCreateKey
#undef RegDeleteTree
#undef RegOpenKey
#undef RegRestoreKey
#undef RegSaveKey
#undef RemoveDirectory
#undef SetFileAttributes

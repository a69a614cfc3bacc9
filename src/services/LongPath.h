#pragma once
// The "\\?\" form of a path, which lifts the 260-character limit of the file
// functions. It only exists inside the copy engine: that form takes every name
// literally, so separators are made uniform and "." and ".." resolved first.
#include <string>

namespace services {

// "C:\a\b" -> "\\?\C:\a\b", "\\server\share\a" -> "\\?\UNC\server\share\a".
// A path already in that form, or one that is not absolute, is returned as written.
std::wstring LongForm(const std::wstring& path);

// The path as the user wrote it: the long form's prefix taken off again.
std::wstring ShortForm(const std::wstring& longPath);

// The folder that holds a long-form path's last name; a drive or share root
// keeps its closing "\". The root itself has no parent: empty.
std::wstring ParentFolder(const std::wstring& longPath);

// A comparable key of an absolute path: long form, upper case, no trailing separator.
std::wstring PathKey(const std::wstring& path);

}  // namespace services

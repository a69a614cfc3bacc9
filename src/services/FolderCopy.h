#pragma once
// The program's own folder copy. It gives the results the shell's copy gives
// with the program's flags (no window, no questions, existing files replaced,
// missing folders made), and on top of that copies paths longer than 260
// characters, counts the source before it starts, reports after every file,
// and goes on past files it cannot copy, telling the watcher about each.
#include <string>

#include "platform/System.h"
#include "services/CopyProgress.h"

namespace services {

// The shell's result codes for a copy refused before it starts; nothing is changed.
constexpr int kCopySameFile = 0x71;
constexpr int kCopyDestinationInsideSource = 0x76;
constexpr int kCopyFolderOntoFile = 0x7E;
constexpr int kCopySourceMissing = 0x402;

// Copies a folder (or a file). Into an existing folder the copy keeps its
// name and merges: same-named files are replaced, even read-only ones, other
// files of the target are kept. Onto a missing path the copy becomes that
// path; onto a missing path ending in "\" the folder is made first and the
// copy goes in. Files keep their attributes; empty folders are copied.
// Returns 0 when everything was copied, one of the codes above when the copy
// was refused, otherwise the system's error for the first file that failed.
// A refusal reaches progress as a failure of source with its code (see
// CopyRefusalText). progress may be null.
// What a refusal code means, in words; empty for any other code.
std::wstring CopyRefusalText(std::uint32_t code);

int CopyFolder(platform::System& system, const std::wstring& source, const std::wstring& target,
               CopyProgress* progress);

}  // namespace services

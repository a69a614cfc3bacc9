#pragma once
// The text of a backup's manifest, written and read: one line
// "<64 hex digits>  <path>" per file, as sha256sum writes them, the path
// relative to the backup location with "/" between folders (GNU sha256sum
// reads a line that starts with "\\" as escaped, and "/" is a separator to
// every tool on Windows too), and comment lines starting with "#", which
// sha256sum skips, for the backup's facts and each file's size:
//
//   # Tallowbox backup manifest 1
//   # program: 1.1.0
//   # browser: Firefox
//   ...
//   # size: 1048576
//   <64 hex digits>  places.sqlite
//   # size: 517
//   <64 hex digits>  bookmarkbackups/bookmarks.jsonlz4
//
// UTF-8, "\n" line ends, no byte order mark.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace services {

struct ManifestEntry {
    std::wstring path;        // relative to the location, with "\"
    std::uint64_t size = 0;
    std::string sha256;       // 64 lower-case hexadecimal digits
};

struct Manifest {
    std::vector<std::pair<std::string, std::wstring>> facts;   // "program", "browser", ... in file order
    std::vector<ManifestEntry> files;
};

// "Tallowbox <job> backup.sha256"
std::wstring ManifestFileName(const std::wstring& job);

std::string ManifestText(const Manifest& manifest);
// False when a line is neither a comment nor "<hex>  <path>", or a path
// leaves the location (absolute, or "..").
bool ParseManifest(std::string_view text, Manifest& manifest);

}  // namespace services

#pragma once
// A backup's manifest: one file per job in the backup location that names
// every file the job wrote with its size and SHA-256 (ManifestFormat.h), so
// that the backup proves itself, to a restore and to anyone with sha256sum
// or PowerShell's Get-FileHash.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/System.h"
#include "services/CopyProgress.h"
#include "services/ManifestFormat.h"

namespace services {

// What a job knows about itself; the user, computer and date are read when the manifest is written.
struct BackupFacts {
    std::wstring job;         // names the manifest: "Firefox", "Firefox safe"
    std::wstring browser;     // "Firefox"
    std::wstring profile;     // the folder the items were read from
    std::wstring version{};   // the program's
};

// The SHA-256 and size of a file, read in blocks through the system; read
// hears how many bytes each block held. False (LastError) when the
// file cannot be opened or read.
bool HashFile(platform::System& system, const std::wstring& path, std::string& sha256, std::uint64_t& size,
              const std::function<void(std::uint64_t)>& read = {});

// Hashes the written files that lie inside location (a WriteRecord's list)
// and writes the job's manifest into location, under a temporary name first,
// then in the place of any earlier one. Returns 0, or the system's error with
// failedPath naming the file it concerns. progress may be null.
std::uint32_t WriteManifest(platform::System& system, const std::wstring& location, const BackupFacts& facts,
                            const std::map<std::wstring, std::wstring>& written, CopyProgress* progress,
                            std::wstring& failedPath);

// One file of a manifest that does not hold what the manifest says.
struct FileProblem {
    std::wstring path;        // relative to the location
    bool missing = false;     // not there or unreadable; otherwise its content differs
};

// Checks the entries of manifest whose full paths wanted accepts against
// the files in location, in manifest order; progress sees the bytes read.
std::vector<FileProblem> CheckManifestFiles(platform::System& system, const std::wstring& location,
                                            const Manifest& manifest,
                                            const std::function<bool(const std::wstring&)>& wanted,
                                            CopyProgress* progress);

// Every manifest of a folder checked whole: its file name, whether it could
// be read at all, and the files that are missing or differ.
struct ManifestCheck {
    std::wstring manifest;
    bool readable = true;
    std::vector<FileProblem> problems;
};
std::vector<ManifestCheck> VerifyFolder(platform::System& system, const std::wstring& folder,
                                        CopyProgress* progress = nullptr);

// Reads location's manifest of job. False when there is none; readable false
// when there is one that cannot be read or parsed.
bool FindManifest(platform::System& system, const std::wstring& location, const std::wstring& job, Manifest& manifest,
                  bool& readable);

}  // namespace services

/*
 * Builds and checks the SHA-256 manifest of a backup location. WriteManifest picks the written
 * files that lie inside the location, totals their sizes for progress, and hashes each through
 * HashFile. It then writes ManifestText under a temporary name and moves it over any earlier
 * manifest. FindManifest, CheckManifestFiles and VerifyFolder go the other way: they parse a
 * manifest, rehash the files it names, and report each one that is unreadable or whose digest
 * differs. HashProgress turns per-block byte counts into progress totals in both directions.
 */
#include "services/Manifest.h"

#include <cstdio>

#include "platform/Text.h"
#include "services/Environment.h"
#include "services/LongPath.h"
#include "services/Sha256.h"
#include "services/WriteRecord.h"

namespace services {

namespace {

// Files are read one mebibyte at a time.
constexpr std::size_t kReadBlock = 1 << 20;
constexpr wchar_t kManifestPattern[] = L"Tallowbox * backup.sha256";

// Zero-padded "YYYY-MM-DD hh:mm:ss" is 19 characters plus the terminator, which fits the
// 32-character buffer.
std::wstring DateText(const platform::LocalTime& t) {
    wchar_t text[32];
    std::swprintf(text, 32, L"%04u-%02u-%02u %02u:%02u:%02u", unsigned{t.year}, unsigned{t.month}, unsigned{t.day},
                  unsigned{t.hour}, unsigned{t.minute}, unsigned{t.second});
    return text;
}

std::wstring Joined(const std::wstring& folder, const std::wstring& name) {
    // Avoids a doubled separator when folder already ends in one, as a root such as "C:\" does.
    return !folder.empty() && folder.back() == L'\\' ? folder + name : folder + L"\\" + name;
}

}  // namespace

bool HashFile(platform::System& system, const std::wstring& path, std::string& sha256, std::uint64_t& size,
              const std::function<void(std::uint64_t)>& read) {
    platform::Handle file = 0;
    // The file is opened through its long form, so paths beyond 260 characters can be hashed.
    if (!system.OpenFileHeld(LongForm(path), file)) return false;
    Sha256 hash;
    size = 0;
    std::string block;
    bool ok = true;
    // A successful read that returns an empty block marks the end of the file. A failed read ends
    // the loop with ok false, so a read error is not mistaken for a short file.
    while ((ok = system.ReadFromFile(file, block, kReadBlock)) && !block.empty()) {
        hash.Add(block);
        size += block.size();
        if (read) read(block.size());
    }
    // The handle is closed before ok is checked, so it is released on the failure path as well.
    system.CloseHandle(file);
    if (!ok) return false;
    sha256 = hash.HexDigest();
    return true;
}

namespace {

// Hashing is counted in bytes alone: the watcher gets no file count, and
// the bytes read after every block.
class HashProgress {
public:
    // The file count stays 0 and only bytes are reported.
    HashProgress(CopyProgress* progress, std::uint64_t bytes) : progress_(progress) {
        if (progress_) progress_->SetTotal(0, bytes);
    }
    std::function<void(std::uint64_t)> Reader() {
        // The lambda captures this, so the HashProgress must outlive every call of the returned
        // reader; both callers keep it alive for their whole hashing loop. bytes_ is a running
        // total across all files.
        return [this](std::uint64_t bytes) {
            if (progress_) progress_->SetCompleted(0, bytes_ += bytes);
        };
    }

private:
    CopyProgress* progress_;
    std::uint64_t bytes_ = 0;
};

}  // namespace

std::uint32_t WriteManifest(platform::System& system, const std::wstring& location, const BackupFacts& facts,
                            const std::map<std::wstring, std::wstring>& written, CopyProgress* progress,
                            std::wstring& failedPath) {
    const std::wstring root = FullPath(system, location);
    // The appended separator keeps a sibling such as "D:\Backup2" from matching the location
    // "D:\Backup", since PathKey strips trailing separators.
    const std::wstring rootKey = PathKey(root) + L"\\";
    const std::wstring name = ManifestFileName(facts.job);
    std::vector<std::wstring> paths;
    std::uint64_t bytes = 0;
    for (const auto& [key, full] : written) {
        if (key.rfind(rootKey, 0) != 0) continue;
        // The relative path is cut from full after root's length, and the separator is skipped
        // unless root already ends in one.
        const std::wstring relative = full.substr(root.size() + (root.back() == L'\\' ? 0 : 1));
        // The job's own manifest is left out even when it appears among the written files.
        if (platform::EqualsIgnoreCase(relative, name)) continue;
        paths.push_back(relative);
        std::vector<platform::FindEntry> found;
        // The size comes from a directory listing and serves only the progress total. A file that
        // cannot be found adds nothing here, and HashFile reports it below.
        if (system.FindFiles(LongForm(full), found) && !found.empty()) bytes += found.front().size;
    }

    Manifest manifest;
    const std::wstring user = GetLoggedOnUserName(system);
    std::wstring computer;
    system.GetComputerName(computer);
    manifest.facts = {{"program", facts.version},
                      {"browser", facts.browser},
                      {"profile", facts.profile},
                      {"user", user},
                      {"computer", computer},
                      {"date", DateText(system.GetLocalTime())},
                      {"files", std::to_wstring(paths.size())}};
    HashProgress bar(progress, bytes);
    for (const std::wstring& relative : paths) {
        ManifestEntry entry{relative, 0, {}};
        // The first file that cannot be hashed stops everything: no manifest is written, and
        // failedPath names that file under location as given.
        if (!HashFile(system, Joined(root, relative), entry.sha256, entry.size, bar.Reader())) {
            failedPath = Joined(location, relative);
            return system.LastError();
        }
        manifest.files.push_back(std::move(entry));
    }

    // An earlier manifest stays whole until the new text is complete. If the move fails, its error
    // is read before the partial file is deleted, so the delete cannot overwrite that error.
    const std::wstring target = Joined(location, name);
    const std::wstring partial = target + platform::kTemporarySuffix;
    if (!system.WriteFile(partial, ManifestText(manifest))) {
        failedPath = target;
        return system.LastError();
    }
    if (!system.MoveFileEx(partial, target, platform::kMoveFileReplaceExisting)) {
        failedPath = target;
        const std::uint32_t error = system.LastError();
        system.DeleteFile(partial);
        return error;
    }
    return 0;
}

std::vector<FileProblem> CheckManifestFiles(platform::System& system, const std::wstring& location,
                                            const Manifest& manifest,
                                            const std::function<bool(const std::wstring&)>& wanted,
                                            CopyProgress* progress) {
    // Entries are selected first, so the progress total counts only the recorded sizes of wanted
    // entries.
    std::vector<const ManifestEntry*> checked;
    std::uint64_t bytes = 0;
    for (const ManifestEntry& entry : manifest.files) {
        if (!wanted(Joined(location, entry.path))) continue;
        checked.push_back(&entry);
        bytes += entry.size;
    }
    HashProgress bar(progress, bytes);
    std::vector<FileProblem> problems;
    for (const ManifestEntry* entry : checked) {
        std::string sha256;
        std::uint64_t size = 0;
        // An open or read failure is reported as missing. A digest mismatch is reported as
        // differing content. The size that was read is never compared.
        if (!HashFile(system, Joined(location, entry->path), sha256, size, bar.Reader()))
            problems.push_back({entry->path, true});
        else if (sha256 != entry->sha256)
            problems.push_back({entry->path, false});
    }
    return problems;
}

bool FindManifest(platform::System& system, const std::wstring& location, const std::wstring& job, Manifest& manifest,
                  bool& readable) {
    const std::wstring path = Joined(location, ManifestFileName(job));
    // A sharing violation means another process holds the file open, so the manifest still counts
    // as present, and readable then comes out false if it cannot be read.
    const std::uint32_t attributes = system.GetFileAttributes(LongForm(FullPath(system, path)));
    if (attributes == platform::kInvalidFileAttributes && system.LastError() != platform::kErrorSharingViolation)
        return false;
    std::string text;
    // readable is set only on this path; when there is no manifest it is left untouched.
    readable = system.ReadFile(path, text) && ParseManifest(text, manifest);
    return true;
}

std::vector<ManifestCheck> VerifyFolder(platform::System& system, const std::wstring& folder, CopyProgress* progress) {
    std::vector<platform::FindEntry> entries;
    std::vector<ManifestCheck> checks;
    // The wildcard matches every name ManifestFileName produces, whatever the job. A folder that
    // cannot be listed yields no checks.
    if (!system.FindFiles(Joined(folder, kManifestPattern), entries)) return checks;
    for (const platform::FindEntry& found : entries) {
        if (found.attributes & platform::kAttributeDirectory) continue;
        ManifestCheck check{found.name, true, {}};
        std::string text;
        Manifest manifest;
        check.readable = system.ReadFile(Joined(folder, found.name), text) && ParseManifest(text, manifest);
        if (check.readable)
            check.problems = CheckManifestFiles(system, folder, manifest, [](const std::wstring&) { return true; }, progress);
        checks.push_back(std::move(check));
    }
    return checks;
}

}  // namespace services

/*
 * Copies one file of an item together with its "-wal" and "-journal" companions. It then deletes
 * any target companion, "-shm" among them, that did not come along, and reports each file that
 * fails through CopyFailed. RemoveStaleCompanions walks two folder trees and deletes from the live
 * one each companion whose main file is saved without it.
 */
#include "services/ItemFileCopy.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "platform/Text.h"
#include "services/CreateFolderPath.h"
#include "services/FileChecks.h"
#include "services/ShellOperations.h"

namespace services {

namespace {

// Carried companions are copied with the file. Stale ones are deleted from the target when they
// were not copied, so "-shm" is always deleted.
constexpr const wchar_t* kCarriedCompanions[] = {L"-wal", L"-journal"};
constexpr const wchar_t* kStaleCompanions[] = {L"-wal", L"-journal", L"-shm"};

bool Carried(const std::wstring& suffix, const std::vector<std::wstring>& brought) {
    return std::find(brought.begin(), brought.end(), suffix) != brought.end();
}

bool IsCompanion(const std::wstring& name) {
    for (const wchar_t* suffix : kStaleCompanions) {
        const std::wstring end(suffix);
        // The name must be longer than the suffix, so a file called just "-wal" is not a
        // companion.
        if (name.size() > end.size() && platform::EqualsIgnoreCase(std::wstring_view(name).substr(name.size() - end.size()), end))
            return true;
    }
    return false;
}

void Report(CopyProgress* failures, const std::wstring& path, std::uint32_t error) {
    if (failures) failures->CopyFailed(path, error);
}

// Deletes target + suffix unless it is not there; false (reported) when it stays.
bool RemoveCompanion(platform::System& system, const std::wstring& stale, CopyProgress* failures) {
    if (system.DeleteFile(stale)) return true;
    const std::uint32_t error = system.LastError();
    // A delete that fails because the file is not there counts as done.
    if (!FileExists(system, stale)) return true;
    Report(failures, stale, error);
    return false;
}

}  // namespace

ItemFileCopy CopyItemFile(platform::System& system, const std::wstring& fromFolder, const std::wstring& toFolder,
                          const std::wstring& name, CopyProgress* failures) {
    const std::wstring source = fromFolder + name;
    const std::wstring target = toFolder + name;
    // A name like "sub\file" needs "sub" under toFolder, and that folder is made only when the
    // source file exists.
    if (const std::size_t folderEnd = name.find_last_of(L'\\');
        folderEnd != std::wstring::npos && FileExists(system, source))
        CreateFolderPath(system, toFolder + name.substr(0, folderEnd));
    ItemFileCopy result;
    if (!CopyFileItem(system, source, target)) {
        const std::uint32_t error = system.LastError();
        // A missing source is not reported and leaves whole as it was. Only an existing source
        // that fails to copy counts.
        if (FileExists(system, source)) {
            Report(failures, source, error);
            result.whole = false;
        }
        return result;
    }
    result.arrived = true;

    std::vector<std::wstring> brought;
    for (const wchar_t* suffix : kCarriedCompanions) {
        if (CopyFileItem(system, source + suffix, target + suffix)) {
            brought.emplace_back(suffix);
            continue;
        }
        const std::uint32_t error = system.LastError();
        if (FileExists(system, source + suffix)) {
            Report(failures, source + suffix, error);
            result.whole = false;
        }
    }
    // With "x.sqlite" and "x.sqlite-wal" in the source, the target gets both and loses its
    // "x.sqlite-journal" and "x.sqlite-shm".
    for (const wchar_t* suffix : kStaleCompanions)
        if (!Carried(suffix, brought) && !RemoveCompanion(system, target + suffix, failures)) result.whole = false;
    return result;
}

// One listing of each folder on either side tells which companions to delete.
bool RemoveStaleCompanions(platform::System& system, const std::wstring& savedFolder, const std::wstring& liveFolder,
                           CopyProgress* failures) {
    const auto names = [&system](const std::wstring& folder, std::vector<platform::FindEntry>& entries) {
        std::set<std::wstring> upper;
        if (system.FindFiles(folder + L"\\*", entries))
            for (const platform::FindEntry& entry : entries) upper.insert(platform::ToUpper(entry.name));
        return upper;
    };
    std::vector<platform::FindEntry> savedEntries, liveEntries;
    // Names are compared in upper case, so the sets match regardless of letter case.
    const std::set<std::wstring> saved = names(savedFolder, savedEntries);
    const std::set<std::wstring> live = names(liveFolder, liveEntries);
    bool whole = true;
    for (const platform::FindEntry& entry : savedEntries) {
        if (entry.name == L"." || entry.name == L"..") continue;
        if (entry.attributes & platform::kAttributeDirectory) {
            // The recursion comes before && whole, so every subfolder is still visited after a
            // failure.
            whole = RemoveStaleCompanions(system, savedFolder + L"\\" + entry.name, liveFolder + L"\\" + entry.name,
                                          failures) && whole;
            continue;
        }
        if (IsCompanion(entry.name)) continue;
        for (const wchar_t* suffix : kStaleCompanions) {
            const std::wstring companion = platform::ToUpper(entry.name + suffix);
            // A companion is deleted only when live has it and saved does not. For example, a
            // saved "c.sqlite" with a live "c.sqlite-wal" removes that live file.
            if (saved.count(companion) || !live.count(companion)) continue;
            if (!RemoveCompanion(system, liveFolder + L"\\" + entry.name + suffix, failures)) whole = false;
        }
    }
    return whole;
}

}  // namespace services

#include "services/ItemFileCopy.h"

#include <algorithm>
#include <vector>

#include "services/CreateFolderPath.h"
#include "services/FileChecks.h"
#include "services/ShellOperations.h"

namespace services {

namespace {

constexpr const wchar_t* kCarriedCompanions[] = {L"-wal", L"-journal"};
constexpr const wchar_t* kStaleCompanions[] = {L"-wal", L"-journal", L"-shm"};

bool Carried(const std::wstring& suffix, const std::vector<std::wstring>& brought) {
    return std::find(brought.begin(), brought.end(), suffix) != brought.end();
}

}  // namespace

bool CopyItemFile(platform::System& system, const std::wstring& fromFolder, const std::wstring& toFolder,
                  const std::wstring& name) {
    const std::wstring source = fromFolder + name;
    const std::wstring target = toFolder + name;
    if (const std::size_t folderEnd = name.find_last_of(L'\\');
        folderEnd != std::wstring::npos && FileExists(system, source))
        CreateFolderPath(system, toFolder + name.substr(0, folderEnd));
    if (!CopyFileItem(system, source, target)) return !FileExists(system, source);

    bool whole = true;
    std::vector<std::wstring> brought;
    for (const wchar_t* suffix : kCarriedCompanions) {
        if (CopyFileItem(system, source + suffix, target + suffix))
            brought.emplace_back(suffix);
        else if (FileExists(system, source + suffix))
            whole = false;
    }
    for (const wchar_t* suffix : kStaleCompanions) {
        if (Carried(suffix, brought)) continue;
        const std::wstring stale = target + suffix;
        if (!system.DeleteFile(stale) && FileExists(system, stale)) whole = false;
    }
    return whole;
}

}  // namespace services

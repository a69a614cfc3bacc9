#pragma once
// The real system with a ledger: every file a job copies, and every registry
// hive it saves or restores, is noted as it happens and weighed later, so the
// calls the job makes keep their own results and last error. Shell file
// operations show no window of their own: nobody is there to answer one.
#include <string>
#include <vector>

#include "platform/ForwardingSystem.h"

namespace cli {

struct CopyNote {
    std::wstring source;   // read from; empty for a registry hive, whose failure the job reports itself
    std::wstring target;   // written to
    bool copied;
    std::uint32_t error;   // the system's code when not copied
};

class CountingSystem : public platform::ForwardingSystem {
public:
    explicit CountingSystem(platform::System& inner) : ForwardingSystem(inner) {}

    // The notes since the last call, in order; the ledger starts again.
    std::vector<CopyNote> TakeNotes();

    bool CopyFile(const std::wstring& from, const std::wstring& to, bool failIfExists) override;
    bool MoveFileEx(const std::wstring& from, const std::wstring& to, std::uint32_t flags) override;
    int ShellFileOperation(const platform::ShellFileRequest& request) override;
    std::int32_t RegSaveKey(platform::Handle key, const std::wstring& file) override;
    std::int32_t RegRestoreKey(platform::Handle key, const std::wstring& file, std::uint32_t flags) override;

private:
    std::vector<CopyNote> notes_;
};

}  // namespace cli

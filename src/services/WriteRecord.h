#pragma once
// The files one job wrote, as the system saw them written: a System that
// passes every call on and notes each file a copy, write, move or registry
// save left behind (and forgets one that a move took away or a delete
// removed). A job runs its steps through it; its manifest names what it noted,
// so several jobs sharing one location each name only their own files.
#include <map>
#include <string>

#include "platform/ForwardingSystem.h"

namespace services {

// A path as the system reads it: absolute, long form resolved, original case.
// Relative paths are read against the current directory.
std::wstring FullPath(platform::System& system, const std::wstring& path);

class WriteRecord : public platform::ForwardingSystem {
public:
    explicit WriteRecord(platform::System& system) : ForwardingSystem(system) {}

    // FullPath of every file written and still there, by PathKey.
    const std::map<std::wstring, std::wstring>& Written() const { return written_; }
    // The first write the system refused for another reason than a missing
    // source (a full disk, a denied folder): its path and error; 0 when none was.
    std::uint32_t FirstWriteError() const { return firstWriteError_; }
    const std::wstring& FirstWriteFailure() const { return firstWriteFailure_; }

    bool CopyFile(const std::wstring& from, const std::wstring& to, bool failIfExists) override;
    bool DeleteFile(const std::wstring& path) override;
    bool MoveFile(const std::wstring& from, const std::wstring& to) override;
    bool MoveFileEx(const std::wstring& from, const std::wstring& to, std::uint32_t flags) override;
    bool WriteFile(const std::wstring& path, const std::string& bytes) override;

    std::int32_t RegSaveKey(platform::Handle key, const std::wstring& file) override;

    bool CreateFileForWrite(const std::wstring& path, platform::Handle& file) override;
    bool WriteToFile(platform::Handle file, std::string_view bytes) override;
    bool FlushFile(platform::Handle file) override;

private:
    bool Noted(bool done, const std::wstring& path);
    void Forget(const std::wstring& path);
    bool Failed(const std::wstring& path);

    std::map<std::wstring, std::wstring> written_;
    std::uint32_t firstWriteError_ = 0;
    std::wstring firstWriteFailure_;
};

}  // namespace services

#pragma once
// What a folder copy tells whoever watches it: the totals once the source is
// counted, the running counts after every file, and every file that could not
// be copied with the system's error code. The copy goes on after a failure.
#include <cstdint>
#include <string>

namespace services {

class CopyProgress {
public:
    virtual ~CopyProgress() = default;
    // Once, before the first file is copied.
    virtual void SetTotal(std::uint64_t files, std::uint64_t bytes) = 0;
    // After each file, copied or not: the files and bytes dealt with so far.
    virtual void SetCompleted(std::uint64_t files, std::uint64_t bytes) = 0;
    // path as the caller wrote it (never the long form), error as the system gave it.
    virtual void CopyFailed(const std::wstring& path, std::uint32_t error) = 0;
};

}  // namespace services

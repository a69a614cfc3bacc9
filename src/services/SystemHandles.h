#pragma once
// Owners of the handles the System hands out: released on every path.
#include "platform/System.h"

namespace services {

template <typename Release>
class SystemHandle {
public:
    SystemHandle(platform::System& system, platform::Handle handle) : system_(system), handle_(handle) {}
    ~SystemHandle() {
        if (handle_ != 0) Release{}(system_, handle_);
    }
    SystemHandle(const SystemHandle&) = delete;
    SystemHandle& operator=(const SystemHandle&) = delete;

    platform::Handle Get() const { return handle_; }

private:
    platform::System& system_;
    platform::Handle handle_;
};

struct CloseToken {
    void operator()(platform::System& system, platform::Handle token) const { system.CloseHandle(token); }
};
struct CloseKey {
    void operator()(platform::System& system, platform::Handle key) const { system.RegCloseKey(key); }
};

using TokenHandle = SystemHandle<CloseToken>;
using FileHandle = SystemHandle<CloseToken>;  // files close as tokens do
using KeyHandle = SystemHandle<CloseKey>;

}  // namespace services

#pragma once
// What the contract suite needs from a backend: the System under test and a
// clean place to work in. Each backend links its own MakeContractBackend in
// beside the suite: the in-memory fake natively, the real calls under Wine.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/System.h"

namespace contract {

// Known places where a backend does not behave as Windows does. A case that
// meets one skips with the backend's reason; it never asserts less.
enum class Deviation {
    SaveKeyOverwritesFile,      // RegSaveKeyW writes over an existing file
    RestoreKeyIsStub,           // RegRestoreKeyW answers 0 and restores nothing
    EveryPrivilegeGranted,      // no ERROR_NOT_ALL_ASSIGNED, no ERROR_PRIVILEGE_NOT_HELD
    ReadOnlyTargetOverwritten,  // a read-only file is written over
};

constexpr std::uint64_t kSmallVolumeBytes = 256 * 1024;

class ContractBackend {
public:
    virtual ~ContractBackend() = default;

    virtual platform::System& System() = 0;
    // A fresh empty folder, absolute, without a trailing separator. It is the
    // current directory while the case runs and is removed afterwards.
    virtual std::wstring ScratchFolder() const = 0;
    // A sub-key of HKEY_CURRENT_USER that does not exist yet; removed afterwards.
    virtual std::wstring ScratchKey() const = 0;
    // The executable name under which this test program shows in a process snapshot.
    virtual std::wstring OwnExeName() const = 0;
    // A fresh folder on a volume with at most kSmallVolumeBytes free, removed
    // afterwards; empty when the backend was given no such volume (why says why).
    virtual std::wstring SmallVolumeFolder(std::string& why) = 0;
    // Empty when the backend behaves as Windows does; otherwise why it does not.
    virtual std::string Differs(Deviation deviation) const = 0;
};

// A backend with a fresh scratch folder and key, for one test case.
std::unique_ptr<ContractBackend> MakeContractBackend();

}  // namespace contract

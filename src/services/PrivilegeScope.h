#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/System.h"
#include "services/SystemHandles.h"

namespace services {

// Enables one privilege of the process's token for the scope's life and then
// gives the token its previous state back. Throws platform::SystemError when
// the token cannot be opened, the privilege cannot be adjusted, or the token
// does not hold it (ERROR_NOT_ALL_ASSIGNED), so that no save or restore runs
// that the system would refuse without a word.
class PrivilegeScope {
public:
    PrivilegeScope(platform::System& system, const std::wstring& privilegeName);
    ~PrivilegeScope();
    PrivilegeScope(const PrivilegeScope&) = delete;
    PrivilegeScope& operator=(const PrivilegeScope&) = delete;

private:
    platform::System& system_;
    TokenHandle token_;
    std::vector<std::uint8_t> previous_;
};

}  // namespace services

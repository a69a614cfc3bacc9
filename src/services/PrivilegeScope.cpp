/*
 * Enables the named privilege in the constructor and saves the token's earlier state; the
 * destructor gives that state back before the token member closes the token.
 */
#include "services/PrivilegeScope.h"

#include "platform/SystemError.h"

namespace services {
namespace {

platform::Handle OpenToken(platform::System& system) {
    platform::Handle token = 0;
    if (!system.OpenProcessToken(token)) platform::ThrowSystemError(system, system.LastError());
    return token;
}

}  // namespace

PrivilegeScope::PrivilegeScope(platform::System& system, const std::wstring& privilegeName)
    : system_(system), token_(system, OpenToken(system)) {
    std::uint64_t luid = 0;
    if (!system.LookupPrivilegeValue(privilegeName, luid)) platform::ThrowSystemError(system, system.LastError());
    if (!system.EnablePrivilege(token_.Get(), luid, previous_)) platform::ThrowSystemError(system, system.LastError());
    // An adjustment can succeed and still grant nothing; this error then means the token lacks the
    // privilege.
    if (system.LastError() == platform::kErrorNotAllAssigned)
        platform::ThrowSystemError(system, platform::kErrorNotAllAssigned);
}

PrivilegeScope::~PrivilegeScope() { system_.RestorePrivileges(token_.Get(), previous_); }

}  // namespace services

#include "platform/SystemError.h"

#include "platform/System.h"
#include "platform/Text.h"

namespace platform {

SystemError::SystemError(std::uint32_t code, const std::wstring& systemText)
    : std::runtime_error(ToUtf8(systemText)), code_(code) {}

void ThrowSystemError(System& system, std::uint32_t code) {
    throw SystemError(code, system.ErrorText(code));
}

}  // namespace platform

#pragma once
// A failure of a Windows call that ends the running job: what() is the
// system's own text for the code (UTF-8), and the code stays readable.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

class System;

class SystemError : public std::runtime_error {
public:
    SystemError(std::uint32_t code, const std::wstring& systemText);

    std::uint32_t Code() const { return code_; }

private:
    std::uint32_t code_;
};

// Throws the error of code with the system's text for it.
[[noreturn]] void ThrowSystemError(System& system, std::uint32_t code);

}  // namespace platform

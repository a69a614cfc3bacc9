#pragma once
// SHA-256 (FIPS 180-4), fed in pieces of any size: the fingerprint a backup's
// manifest gives every file, the same that sha256sum and Get-FileHash compute.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace services {

class Sha256 {
public:
    Sha256();
    void Add(std::string_view bytes);
    // The digest as 64 lower-case hexadecimal digits; the hash is spent afterwards.
    std::string HexDigest();

private:
    void Compress(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state_;
    std::array<std::uint8_t, 64> pending_{};
    std::size_t pendingSize_ = 0;
    std::uint64_t totalBytes_ = 0;
};

// The digest of bytes held whole.
std::string Sha256Hex(std::string_view bytes);

}  // namespace services

#pragma once

#include "core/Namespaces.h"
#include "engine/base/Bytes.h"

#include <array>

namespace Kestrel::Core::Crypto {

/// One run of SHA-256 (FIPS 180-4).
class Sha256 {
public:
    static constexpr std::size_t BlockSize = 64;

    /// The 32-byte digest of the parts put together.
    template <class... Parts>
    static Bytes HashBytes(const Parts&... parts) {
        Sha256 hasher;
        (hasher.AddData(parts), ...);
        return hasher.GetHash();
    }

    static Bytes HashToBytes(ByteSpan data) { return HashBytes(data); }

    /// Throws `std::logic_error` once the hash has been read.
    void AddData(ByteSpan data);

    /// The first of these calls finishes the hash.
    std::array<std::uint32_t, 8> GetHashUInt32();
    Bytes GetHash();

private:
    void AddByte(std::uint8_t byte);
    void ProcessBlock();
    void Close();

    std::array<std::uint32_t, 8> state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<std::uint8_t, BlockSize> pendingBlock{};
    std::uint64_t bytesProcessed = 0;
    bool closed = false;
};

} // namespace Kestrel::Core::Crypto

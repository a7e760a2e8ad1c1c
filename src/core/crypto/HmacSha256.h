#pragma once

#include "core/crypto/Sha256.h"

namespace Kestrel::Core::Crypto {

/// HMAC (RFC 2104) over SHA-256.
class HmacSha256 {
public:
    static constexpr std::size_t BlockSize = Sha256::BlockSize;

    explicit HmacSha256(ByteSpan secret);

    /// 32 bytes.
    Bytes ComputeHash(ByteSpan message) const;

private:
    Bytes MaskedKey(std::uint8_t mask) const;

    Bytes key; // always one block long
};

} // namespace Kestrel::Core::Crypto

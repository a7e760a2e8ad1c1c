/*
 * Hashes the message behind the key masked one way, then that digest behind the key masked another
 * way.
 */
#include "core/crypto/HmacSha256.h"

namespace Kestrel::Core::Crypto {
namespace {

constexpr std::uint8_t InnerMask = 0x36;
constexpr std::uint8_t OuterMask = 0x5c;

} // namespace

// A secret of 100 bytes becomes its 32-byte digest, then 32 zeros fill the block.
HmacSha256::HmacSha256(ByteSpan secret)
    : key(secret.size() > BlockSize ? Sha256::HashBytes(secret) : Bytes(secret.begin(), secret.end())) {
    key.resize(BlockSize);
}

Bytes HmacSha256::ComputeHash(ByteSpan message) const {
    return Sha256::HashBytes(MaskedKey(OuterMask), Sha256::HashBytes(MaskedKey(InnerMask), message));
}

Bytes HmacSha256::MaskedKey(std::uint8_t mask) const {
    Bytes masked = key;
    for (std::uint8_t& byte : masked)
        byte ^= mask;
    return masked;
}

} // namespace Kestrel::Core::Crypto

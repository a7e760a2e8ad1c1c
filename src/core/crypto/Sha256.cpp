/*
 * Collects the input byte by byte into a 64-byte block and folds each full block into eight state
 * words. Reading the hash pads the last block through the same path and closes the hasher, after
 * which the result can be read again but no data added. All word arithmetic relies on unsigned
 * wrap-around at 32 bits.
 */
#include "core/crypto/Sha256.h"

#include <bit>
#include <stdexcept>

namespace Kestrel::Core::Crypto {
namespace {

using std::rotr;

constexpr std::array<std::uint32_t, 64> RoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::uint8_t EndOfData = 0x80;
constexpr std::size_t LengthSize = 8;

std::array<std::uint32_t, 64> MessageSchedule(const std::array<std::uint8_t, Sha256::BlockSize>& block) {
    std::array<std::uint32_t, 64> w{};
    // Words are big-endian: the bytes 01 02 03 04 become 0x01020304.
    for (std::size_t i = 0; i < block.size(); ++i)
        w[i / 4] = w[i / 4] << 8 | block[i];
    for (std::size_t t = 16; t < w.size(); ++t) {
        const std::uint32_t sigma0 = rotr(w[t - 15], 7) ^ rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const std::uint32_t sigma1 = rotr(w[t - 2], 17) ^ rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = sigma1 + w[t - 7] + sigma0 + w[t - 16];
    }
    return w;
}

} // namespace

void Sha256::AddData(ByteSpan data) {
    if (closed)
        throw std::logic_error("Adding data to a closed hasher.");
    for (const std::uint8_t byte : data)
        AddByte(byte);
}

std::array<std::uint32_t, 8> Sha256::GetHashUInt32() {
    // Padding a second time would change the state, so later reads skip it.
    if (!closed)
        Close();
    return state;
}

Bytes Sha256::GetHash() {
    Bytes digest;
    // The highest byte of each word goes first, whatever the byte order of the machine.
    for (const std::uint32_t word : GetHashUInt32())
        for (int shift = 24; shift >= 0; shift -= 8)
            digest.push_back(std::uint8_t(word >> shift));
    return digest;
}

void Sha256::AddByte(std::uint8_t byte) {
    // The count also gives the position in the block, so old bytes are overwritten and need no
    // clearing.
    pendingBlock[bytesProcessed % BlockSize] = byte;
    if (++bytesProcessed % BlockSize == 0)
        ProcessBlock();
}

void Sha256::ProcessBlock() {
    const auto w = MessageSchedule(pendingBlock);
    auto working = state;
    for (std::size_t t = 0; t < w.size(); ++t) {
        // Copies the eight words, since the assignment below overwrites them all.
        const auto [a, b, c, d, e, f, g, h] = working;
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + choice + RoundConstants[t] + w[t];
        const std::uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + majority;
        working = {t1 + t2, a, b, c, d + t1, e, f, g};
    }
    for (std::size_t i = 0; i < state.size(); ++i)
        state[i] += working[i];
}

void Sha256::Close() {
    // Taken before the padding, because AddByte counts padding bytes too.
    const std::uint64_t bitCount = bytesProcessed * 8;
    AddByte(EndOfData);
    // After 3 bytes of data the marker makes 4, and zeros run up to 56. After 60 bytes there is no
    // room left for the length, so they run on through the next block up to 120.
    while (bytesProcessed % BlockSize != BlockSize - LengthSize)
        AddByte(0);
    // The last of these eight bytes fills the block, which makes AddByte process it.
    for (int shift = 56; shift >= 0; shift -= 8)
        AddByte(std::uint8_t(bitCount >> shift));
    closed = true;
}

} // namespace Kestrel::Core::Crypto

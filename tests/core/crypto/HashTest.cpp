/*
 * Checks SHA-256 and the HMAC built on it against published vectors, then the edges those vectors
 * leave open: input given in pieces, use of a hasher after it has finished, and the key length at
 * which HMAC starts to hash the key.
 */
#include "core/crypto/HmacSha256.h"
#include "engine/base/Encoding.h"

#include <gtest/gtest.h>

namespace Kestrel::Core::Crypto {
namespace {

TEST(HashTest, Sha256MatchesThePublishedVectorsHoweverTheInputIsCut) {
    const std::pair<std::string, const char*> vectors[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& [message, digest] : vectors) {
        // Cuts at a third, so "abc" goes in as "a" and "bc", and the empty message as two empty
        // pieces. For the million letters the first piece has 333,333 bytes, 5,208 blocks of 64
        // and 21 bytes over, so a partly filled block must carry on into the second piece.
        const std::size_t cut = message.size() / 3;
        EXPECT_EQ(Encoding::ToHex(Sha256::HashBytes(ToBytes(message.substr(0, cut)), ToBytes(message.substr(cut)))),
                  digest);
    }
}

TEST(HashTest, AFinishedHasherRepeatsItsDigestAndTakesNoMoreData) {
    Sha256 hasher;
    // Taking the digest finishes the hasher. Data added afterwards would have to follow the
    // padding, so it is refused, and the refused call must leave the digest as it was.
    const Bytes digest = hasher.GetHash();
    EXPECT_THROW(hasher.AddData(digest), std::logic_error);
    EXPECT_EQ(hasher.GetHash(), digest);
}

TEST(HashTest, HmacMatchesRfc4231) {
    // Keys of 4, 20 and 25 bytes fit into a 64-byte block and are padded with zeros, while those
    // of 131 bytes are replaced by their hash first.
    const std::tuple<Bytes, Bytes, const char*> vectors[] = {
        {Bytes(20, 0x0b), ToBytes("Hi There"), "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {ToBytes("Jefe"), ToBytes("what do ya want for nothing?"),
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {Bytes(20, 0xaa), Bytes(50, 0xdd), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {*Encoding::FromHex("0102030405060708090a0b0c0d0e0f10111213141516171819"), Bytes(50, 0xcd),
         "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {Bytes(131, 0xaa), ToBytes("Test Using Larger Than Block-Size Key - Hash Key First"),
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {Bytes(131, 0xaa),
         ToBytes("This is a test using a larger than block-size key and a larger than block-size data. The key needs "
                 "to be hashed before being used by the HMAC algorithm."),
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const auto& [key, message, code] : vectors)
        EXPECT_EQ(Encoding::ToHex(HmacSha256(key).ComputeHash(message)), code);
}

TEST(HashTest, OnlyAKeyLongerThanABlockIsHashedFirst) {
    for (const std::size_t length : {64, 65}) {
        const Bytes key(length, 7);
        // For 65 bytes the key and its hash must give the same code, because HMAC does that
        // hashing itself. At exactly 64 the key is used as it is, so the codes must differ.
        EXPECT_EQ(HmacSha256(key).ComputeHash({}) == HmacSha256(Sha256::HashBytes(key)).ComputeHash({}), length > 64);
    }
}

} // namespace
} // namespace Kestrel::Core::Crypto

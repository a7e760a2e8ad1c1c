/*
 * Seals texts with libsodium's secret box under one key per process. `Protect` writes the prefix
 * and then the Base64 of nonce, authentication tag and ciphertext; `Unprotect` takes the same
 * layout apart. Both get the key through `CurrentKey`, whose first use loads or creates the key
 * file.
 */
#include "platform/KeyStore.h"

#include "engine/base/Directories.h"
#include "engine/base/Encoding.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Process.h"

#include <sodium.h>
#include <sys/stat.h>
#include <system_error>

namespace Vantor::KeyStore {
namespace {

/// Followed by the Base64 of the nonce and the sealed text.
constexpr std::string_view ProtectedPrefix = "protected1:";
constexpr std::size_t NonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t Overhead = NonceSize + crypto_secretbox_MACBYTES;

// A stored key counts only if it has exactly the expected length; otherwise a fresh one is
// generated. That one is saved if the file is absent or has the wrong length, but not if the file
// exists and cannot be read, so a key that may become readable again is not overwritten.
struct Key {
    Key() {
        if (sodium_init() < 0)
            std::abort();
        const std::string path = Directories::Current().config + "/credentials.key";
        const auto stored = Files::ReadBytes(path);
        if (stored && stored->size() == bytes.size()) {
            bytes = *stored;
            // A restored backup may have lost the permissions.
            chmod(path.c_str(), S_IRUSR | S_IWUSR);
            return;
        }
        crypto_secretbox_keygen(bytes.data());
        if (!stored && Files::Exists(path))
            Log::Warning("Cannot read " + path + "; credentials last only for this run");
        else
            Save(path);
    }

    void Save(const std::string& path) const {
        try {
            Files::WriteSafely(path, bytes, Files::Access::OwnerOnly);
        } catch (const std::system_error& error) {
            Log::Warning(std::string(error.what()) + "; credentials last only for this run");
        }
    }

    Bytes bytes = Bytes(crypto_secretbox_KEYBYTES);
};

const std::uint8_t* CurrentKey() {
    return Process::State<Key>().bytes.data();
}

} // namespace

// The nonce is random for each call, so equal secrets give different texts and protected texts
// cannot be compared. With a 24-byte nonce and a 16-byte tag, a 10-byte secret makes 50 sealed
// bytes.
std::string Protect(const std::string& secret) {
    if (secret.empty())
        return secret;
    const std::uint8_t* key = CurrentKey();
    const Bytes plain = ToBytes(secret);
    Bytes sealed(Overhead + plain.size());
    randombytes_buf(sealed.data(), NonceSize);
    crypto_secretbox_easy(&sealed[NonceSize], plain.data(), plain.size(), sealed.data(), key);
    return std::string(ProtectedPrefix) + Encoding::ToBase64(sealed);
}

std::string Unprotect(const std::string& stored) {
    if (!IsProtected(stored))
        return stored;
    // Invalid Base64 becomes an empty buffer, which fails the size check and ends in the same
    // warning as a failed decryption.
    const Bytes sealed = Encoding::FromBase64(stored.substr(ProtectedPrefix.size())).value_or(Bytes());
    // More than the overhead means at least one byte of text; it also keeps the subtraction below
    // from wrapping around.
    if (sealed.size() > Overhead) {
        Bytes plain(sealed.size() - Overhead);
        if (crypto_secretbox_open_easy(plain.data(), &sealed[NonceSize], sealed.size() - NonceSize, sealed.data(),
                                       CurrentKey()) == 0)
            return std::string(AsText(plain));
    }
    Log::Warning("A stored credential cannot be decrypted");
    return {};
}

bool IsProtected(const std::string& stored) {
    return stored.starts_with(ProtectedPrefix);
}

} // namespace Vantor::KeyStore

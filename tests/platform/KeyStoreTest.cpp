/*
 * Tests that Protect turns a secret into text which Unprotect can read back, in the same run or,
 * through a key file, in a later one. Failure shows as an empty string, while text that was never
 * protected comes back unchanged.
 */
#include "platform/KeyStore.h"

#include "engine/base/Files.h"
#include "support/EngineTest.h"

using namespace Vantor;
namespace fs = std::filesystem;

namespace {

class KeyStoreTest : public Testing::EngineTest {
protected:
    const fs::path keyFile = folder.Path() / "config/credentials.key";
};

TEST_F(KeyStoreTest, ASecretIsUnreadableInStorageAndComesBackInTheNextRun) {
    const std::string stored = KeyStore::Protect("hunter2");
    EXPECT_EQ(stored.find("hunter2"), std::string::npos);
    // Protecting the same secret twice gives different text, so stored values cannot be compared
    // to see whether the secrets are equal.
    EXPECT_NE(KeyStore::Protect("hunter2"), stored);
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    RestartProcess();
    EXPECT_EQ(KeyStore::Unprotect(stored), "hunter2");
}

TEST_F(KeyStoreTest, OlderPlainValuesAndEmptyOnesPassThrough) {
    EXPECT_EQ(KeyStore::Unprotect("plain"), "plain");
    EXPECT_EQ(KeyStore::Protect(""), "");
}

TEST_F(KeyStoreTest, TamperingOrALostKeyGivesNoCredential) {
    const std::string stored = KeyStore::Protect("hunter2");
    std::string tampered = stored;
    // Picks a letter that is sure to differ from the one there, otherwise the change might be
    // none.
    tampered[20] = tampered[20] == 'A' ? 'B' : 'A';
    EXPECT_EQ(KeyStore::Unprotect(tampered), "");
    EXPECT_EQ(KeyStore::Unprotect(stored.substr(0, 19)), "");

    fs::remove(keyFile);
    // The running process still holds the key. Only a new one notices that the file is gone.
    RestartProcess();
    EXPECT_EQ(KeyStore::Unprotect(stored), "");
}

TEST_F(KeyStoreTest, WithoutAPlaceForTheKeyNothingIsStoredInTheClear) {
    // A file now has the folder's name, so the key cannot be saved. The secret must still be
    // protected, and it stays readable for this run.
    Files::WriteSafely(folder.Path() / "config", "a file in the way");
    const std::string stored = KeyStore::Protect("hunter2");
    EXPECT_TRUE(KeyStore::IsProtected(stored));
    EXPECT_EQ(KeyStore::Unprotect(stored), "hunter2");
}

} // namespace

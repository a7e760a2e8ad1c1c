#pragma once

#include <string>

/// Encrypts the credentials that go into save files. The key is made at first use and kept in the config directory,
/// in a file that only the user can read. Neither operation throws; an empty text stays empty.
namespace Vantor::KeyStore {

std::string Protect(const std::string& secret);

/// A text that is not in protected form is given back as it is. One that was tampered with, or whose key is lost, gives
/// an empty text and a warning.
std::string Unprotect(const std::string& stored);

bool IsProtected(const std::string& stored);

} // namespace Vantor::KeyStore

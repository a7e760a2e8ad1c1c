/*
 * Serves an address from its file while that is fresh, and downloads it otherwise. The constructor
 * chooses between the two, and `KeepWaiting` saves a finished download, so one that is not waited
 * for is not written. A digest of the address names both the file and the preference that holds
 * its expiry date.
 */
#include "online/promo/CachedWeb.h"

#include "core/crypto/Sha256.h"
#include "engine/base/Directories.h"
#include "engine/base/Encoding.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Utf8.h"
#include "engine/render/Texture.h"

#include <system_error>

namespace MTR {

CachedWeb::CachedWeb(std::string address, int expiresInDays) : url(std::move(address)), _expiresInDays(expiresInDays) {
    std::optional<Bytes> file;
    if (IsCached(url) && !IsExpired(url))
        file = Files::ReadBytes(ConvertToFilePath(url));
    // A file that could not be read ends up here empty too, and is downloaded again.
    if (file)
        cached = std::move(*file);
    else
        _download = WebRequest::Get(url);
}

bool CachedWeb::KeepWaiting() {
    if (!IsDone())
        return true;
    // The exchange stands last so that the flag is set only for a good download. It is set before
    // the write, so a failed write is not tried again by later polls.
    if (_download && !_download->HasError() && !std::exchange(saved, true))
        Save(url, GetBytes(), _expiresInDays);
    return false;
}

std::string CachedWeb::Text() const {
    return Utf8::Sanitize(Utf8::SkipByteOrderMark(AsText(GetBytes())));
}

std::shared_ptr<Texture> CachedWeb::Texture(int largestSide) const {
    std::optional<Image> image = Image::Decode(AsText(GetBytes()), largestSide);
    return image ? Vantor::Texture::FromImage(std::move(*image)) : nullptr;
}

bool CachedWeb::IsCached(const std::string& url) {
    return Files::Exists(ConvertToFilePath(url));
}

bool CachedWeb::IsExpired(const std::string& url) {
    const auto expiry = DateTime::TryParse(Preferences::GetString(GetExpirationKey(url)));
    // 23 hours past the date still counts as 0 days and is fresh, while 25 hours past gives -1.
    return !expiry || (*expiry - DateTime::UtcNow()).Days() < 0;
}

std::string CachedWeb::ConvertToFileName(const std::string& url) {
    const std::string digest = Encoding::ToHex(Crypto::Sha256::HashToBytes(Encoding::ToAscii(url)));
    // Changing either size renames the files and the keys, and existing entries would no longer be
    // found.
    return digest.substr(0, URL_KEY_ID_SIZE_A) + digest.substr(digest.size() - URL_KEY_ID_SIZE_B);
}

std::string CachedWeb::GetFilePath(const std::string& fileName) {
    return Directories::Current().cache + "/" + CacheFolderName + "/" + fileName;
}

std::string CachedWeb::GetExpirationKey(const std::string& url) {
    return Format(ExpirationDateKey, ConvertToFileName(url));
}

void CachedWeb::SaveExpirationDate(const std::string& key, int days) {
    Preferences::SetString(key, DateTime::UtcNow().AddDays(days).ToString());
}

bool CachedWeb::Save(const std::string& url, ByteSpan bytes, int days) {
    const std::string path = ConvertToFilePath(url);
    try {
        Files::WriteSafely(path, bytes);
    } catch (const std::system_error& failure) {
        Log::Error(Format("Cannot save {0} to: {1}\n{2}", url, path, failure.what()));
        return false;
    }
    // Stored only after the file is written, so a failed write does not prolong the life of an
    // older file.
    SaveExpirationDate(GetExpirationKey(url), days);
    return true;
}

} // namespace MTR

#pragma once

#include "core/Namespaces.h"
#include "engine/net/WebRequest.h"

namespace Vantor {
class Texture;
}

namespace MTR {

/// One download that is kept in the cache directory and read from there until it expires. A routine yields it to wait
/// for it; a fresh download is saved as that wait ends. The address itself is never read as a file.
class CachedWeb : public Yieldable {
public:
    static constexpr char CacheFolderName[] = "Cache";
    static constexpr char ExpirationDateKey[] = "EXPIRATION_DATE_KEY_{0}";
    /// How many leading and trailing digits of the address's digest name its file.
    static constexpr int URL_KEY_ID_SIZE_A = 6;
    static constexpr int URL_KEY_ID_SIZE_B = 3;

    CachedWeb(std::string address, int expiresInDays);

    bool KeepWaiting() override;

    const std::string& Url() const { return url; }
    bool IsDone() const { return !_download || _download->IsDone(); }
    /// Empty unless the download failed.
    std::string Error() const { return _download ? _download->Error() : ""; }
    /// The body as it came, whatever it holds.
    const Bytes& GetBytes() const { return _download ? _download->GetBytes() : cached; }
    std::string Text() const;
    /// Null unless the body is a picture no wider or higher than `largestSide`.
    std::shared_ptr<Vantor::Texture> Texture(int largestSide) const;

    static bool IsCached(const std::string& url);
    /// True from a full day after the stored date, and when there is none.
    static bool IsExpired(const std::string& url);
    static std::string ConvertToFileName(const std::string& url);
    static std::string ConvertToFilePath(const std::string& url) { return GetFilePath(ConvertToFileName(url)); }
    static std::string GetFilePath(const std::string& fileName);
    static std::string GetExpirationKey(const std::string& url);
    static void SaveExpirationDate(const std::string& key, int days);
    /// False, with a logged error, when the file cannot be written.
    static bool Save(const std::string& url, ByteSpan bytes, int days);

private:
    std::string url;
    int _expiresInDays;
    std::shared_ptr<WebRequest> _download; // none when it was read from the cache
    Bytes cached;
    bool saved = false;
};

} // namespace MTR

#pragma once

#include "core/Namespaces.h"
#include "engine/base/Action.h"

#include <string>
#include <vector>

namespace Vantor {
class Json;
class Texture;
} // namespace Vantor

namespace MTR {

/// One game that the cross-promotion server advertises.
class OrvaneGame {
public:
    /// Gets the app id, the download address and the referrer link.
    using OpenAppInStoreDelegate = Action<const std::string&, const std::string&, const std::string&>;

    /// Missing members stay empty. Throws `JsonError` for one of the wrong kind.
    static OrvaneGame FromJson(const Json& json);

    void Initialise(std::string link, bool isInstalled, OpenAppInStoreDelegate opener);
    void OpenInAppStore() const { openAppInStore(appId, downloadUrl, refererLink); }

    /// Higher sorts first. The promotion draw weighs it `factor` + 1, and leaves it out when negative.
    int factor = 0;
    std::string packageName;
    std::string displayName;
    std::string appIconUrl;
    std::string largeImageUrl;
    std::string bannerUrl;
    std::string downloadUrl;
    std::string appId;
    std::string productId;

    OpenAppInStoreDelegate openAppInStore;
    std::string refererLink;
    /// Null until downloaded.
    std::shared_ptr<Texture> AppIcon;
    std::shared_ptr<Texture> PromoImage;
    std::shared_ptr<Texture> BannerImage;
    bool IsInstalled = false;
};

using OrvaneGameList = std::vector<std::shared_ptr<OrvaneGame>>;

} // namespace MTR

/*
 * Reads a game from the server's JSON, then takes what only the device side can tell: the referrer
 * link, whether it is installed and how to open the store.
 */
#include "online/promo/OrvaneGame.h"

#include "engine/base/Json.h"
#include "engine/base/Utf8.h"

namespace MTR {
namespace {

constexpr int LongestName = 80;

} // namespace

OrvaneGame OrvaneGame::FromJson(const Json& json) {
    OrvaneGame game;
    game.factor = json["factor"].AsInt(0);
    game.packageName = json["packageName"].AsString("");
    // The server's text may have any length, so the name is cut before it is shown.
    game.displayName = Utf8::Truncate(json["displayName"].AsString(""), LongestName);
    game.appIconUrl = json["appIconUrl"].AsString("");
    game.largeImageUrl = json["largeImageUrl"].AsString("");
    game.bannerUrl = json["bannerUrl"].AsString("");
    game.downloadUrl = json["downloadUrl"].AsString("");
    game.appId = json["appId"].AsString("");
    game.productId = json["productId"].AsString("");
    return game;
}

// Has to run before `OpenInAppStore`, which calls the opener with the link stored here.
void OrvaneGame::Initialise(std::string link, bool isInstalled, OpenAppInStoreDelegate opener) {
    refererLink = std::move(link);
    IsInstalled = isInstalled;
    openAppInStore = std::move(opener);
}

} // namespace MTR

/*
 * Fetches lists of promoted games, loads their pictures and draws the game to promote. The list
 * and promo calls go through `GetOrvaneGames`, which downloads and parses the JSON, drops this app
 * itself and marks what is installed. The result is then filtered, sorted or drawn from, and
 * `DoLoadPictures` fills in textures before the caller hears back. `Initialise` must come first,
 * since the addresses and filters use what it stores. The times of shown promos live in
 * `lastGamePopup`, backed by the preferences.
 */
#include "online/promo/OrvaneGames.h"

#include "core/interfaces/MultiplatformManager.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "online/promo/CachedWeb.h"

#include <algorithm>

namespace MTR {

// The member pointers say which address `DoLoadPictures` reads and which texture it fills, so one
// routine serves icons, banners and large images.
struct OrvaneGames::PictureKind {
    std::string OrvaneGame::*url;
    std::shared_ptr<Texture> OrvaneGame::*texture;
    int expiresInDays;
    // In pixels. A larger picture is refused, not scaled down, and leaves a null texture.
    int largestSide;
    // Gets the address, the error and the start of the answer.
    const char* errorFormat;
};

const OrvaneGames::PictureKind OrvaneGames::Icon{&OrvaneGame::appIconUrl, &OrvaneGame::AppIcon,
                                                 JSON_CACHE_EXPERATION_DURATION_IN_DAYS, 512,
                                                 "Error downloading from {0} {1} {2}"};
const OrvaneGames::PictureKind OrvaneGames::Banner{&OrvaneGame::bannerUrl, &OrvaneGame::BannerImage,
                                                   TEXTURE_CACHE_EXPERATION_DURATION_IN_DAYS, 1024,
                                                   "Error downloading from {0}, {1} {2}"};
const OrvaneGames::PictureKind OrvaneGames::LargeImage{&OrvaneGame::largeImageUrl, &OrvaneGame::PromoImage,
                                                       TEXTURE_CACHE_EXPERATION_DURATION_IN_DAYS, 2048,
                                                       "Error downloading from {0} {1} {2}"};

namespace {

constexpr char LastGamePopupPrefix[] = "OrvaneGames.lastGamePopup.";
constexpr std::size_t LongestListBytes = 256 << 10;
constexpr std::size_t LongestLoggedAnswer = 500;

DateTime FileTimeOrigin() {
    return {1601, 1, 1};
}

// The cut counts bytes and may split a character, so the text is sanitized after it.
std::string Excerpt(const CachedWeb& download) {
    return Utf8::Sanitize(AsText(download.GetBytes()).substr(0, LongestLoggedAnswer));
}

const char* CampaignOf(OrvaneGames::Referer referer) {
    switch (referer) {
    case OrvaneGames::Referer::Promo:
        return OrvaneGames::REFERER_INGAME_PROMO;
    case OrvaneGames::Referer::MoreGames:
        return OrvaneGames::REFERER_MORE_GAMES;
    case OrvaneGames::Referer::OtherGames:
        return OrvaneGames::RefererOtherGames;
    }
    return "";
}

// A `JsonError` gives an empty list, so one game with a member of the wrong kind costs the whole
// list. An entry that is not an object is merely skipped.
OrvaneGameList ParseJSON(const CachedWeb& download) {
    try {
        // Checked before the text is copied and parsed. The limit is 256 * 1024 = 262144 bytes.
        if (download.GetBytes().size() > LongestListBytes)
            throw JsonError("The list is too long.");
        const Json answer = Json::Parse(download.Text());
        OrvaneGameList games;
        // A null answer counts as an empty list and logs nothing.
        if (!answer.IsNull())
            for (const Json& item : answer.AsArray())
                if (item.IsObject() && games.size() < OrvaneGames::MostGames)
                    games.push_back(std::make_shared<OrvaneGame>(OrvaneGame::FromJson(item)));
        return games;
    } catch (const JsonError& failure) {
        Log::Warning(Format("Failed parsing gameslist JSON: \n{0}\n{1}", Excerpt(download), failure.what()));
        return {};
    }
}

void RemoveInstalled(OrvaneGameList& games) {
    std::erase_if(games, [](const auto& game) { return game->IsInstalled; });
}

// Games that are not installed come first, then higher factors: an installed game with factor 9
// follows an uninstalled one with factor 1. Equal games keep the server's order.
void Sort(OrvaneGameList& games) {
    std::stable_sort(games.begin(), games.end(), [](const auto& first, const auto& second) {
        return first->IsInstalled != second->IsInstalled ? second->IsInstalled : first->factor > second->factor;
    });
}

// Picks a game at random, weighted by its tickets. Null when the list is empty or holds only
// negative factors.
std::shared_ptr<OrvaneGame> Draw(const OrvaneGameList& games) {
    // `1LL` widens the sum, so that the largest `int` factor does not overflow. Factor 0 gives one
    // ticket, -1 and below none.
    const auto tickets = [](const OrvaneGame& game) { return std::max<std::int64_t>(0, game.factor + 1LL); };
    std::int64_t total = 0;
    for (const auto& game : games)
        total += tickets(*game);
    if (total == 0)
        return nullptr;

    // With factors 0 and 2 there are 1 + 3 = 4 tickets. A random 0.5 gives 2; the first game
    // leaves 1, the second leaves -2 and wins. A game without tickets changes nothing and so
    // cannot win.
    auto winner = std::int64_t(Random::NextDouble() * double(total));
    for (const auto& game : games) {
        winner -= tickets(*game);
        if (winner < 0)
            return game;
    }
    return nullptr;
}

} // namespace

bool OrvaneGames::HasServer() {
    return !Settings::GetString("promoUrl").empty();
}

void OrvaneGames::Initialise(std::string appId, OpenAppInStoreDelegate opener, IsAppInstalledDelegate isAppInstalled,
                             int intervalMinutes) {
    applicationId = std::move(appId);
    openAppInStore = std::move(opener);
    isAppInstalledMethod = std::move(isAppInstalled);
    perGameIntervalMinutes = intervalMinutes;
}

void OrvaneGames::InitialiseForDevice(std::string appId, int intervalMinutes) {
    const auto open = [](const std::string& app, const std::string& url, const std::string& referrer) {
        MultiplatformManager::Instance().NativeBindings().OpenAppInStore(app, url, referrer);
    };
    const auto isInstalled = [](const std::string& app) {
        return MultiplatformManager::Instance().NativeBindings().IsAppInstalled(app);
    };
    Initialise(std::move(appId), open, isInstalled, intervalMinutes);
}

void OrvaneGames::GetMoreGamesList(bool includeAlreadyInstalledGames, ListCallback callback, bool downloadIcons) {
    GetList(Referer::MoreGames, includeAlreadyInstalledGames, downloadIcons ? &Icon : nullptr, std::move(callback));
}

void OrvaneGames::GetOtherGamesList(bool includeAlreadyInstalledGames, ListCallback callback, bool downloadBanners) {
    GetList(Referer::OtherGames, includeAlreadyInstalledGames, downloadBanners ? &Banner : nullptr,
            std::move(callback));
}

void OrvaneGames::GetList(Referer referer, bool includeInstalled, const PictureKind* pictures, ListCallback callback) {
    if (!callback)
        return;
    if (!pictures) {
        GetOrvaneGames(referer, std::move(callback));
        return;
    }
    // `shown` is a copy because the pictures arrive after this callback has returned. It shares
    // the game objects with `games`, so the textures loaded by the routine appear in it too.
    GetOrvaneGames(referer, {this, [=, this, callback = std::move(callback)](const OrvaneGameList& games) {
                                 StartRoutine(DoLoadPictures(games, pictures, [=, shown = games]() mutable {
                                     if (!includeInstalled)
                                         RemoveInstalled(shown);
                                     Sort(shown);
                                     callback(shown);
                                 }));
                             }});
}

// The callback gets null when no game is left to draw, and also when the drawn game's large image
// could not be loaded; no second game is drawn then. Only the winner's image is downloaded.
void OrvaneGames::GetPromoItem(GameCallback callback) {
    const auto pick = [=, this, callback = std::move(callback)](OrvaneGameList games) {
        RemoveInstalled(games);
        RemoveRecentlyWatched(games);
        const std::shared_ptr<OrvaneGame> game = Draw(games);
        if (game)
            StartRoutine(DoLoadPictures({game}, &LargeImage, [=] { callback(game->PromoImage ? game : nullptr); }));
        else
            callback(nullptr);
    };
    GetOrvaneGames(Referer::Promo, {this, pick});
}

void OrvaneGames::DidShowPromo(const OrvaneGame& game) {
    // Counted in ticks from `FileTimeOrigin`, to which `LastShown` adds them again. Both must keep
    // the same origin, or stored times would shift.
    lastGamePopup.Set(game.appId, (DateTime::UtcNow() - FileTimeOrigin()).Ticks());
    for (const auto& [appId, fileTime] : lastGamePopup)
        Preferences::SetString(LastGamePopupPrefix + appId, ToText(fileTime));
}

void OrvaneGames::DownloadGameIcon(std::shared_ptr<OrvaneGame> item, Action<> callback) {
    LoadIcons({std::move(item)}, std::move(callback));
}

void OrvaneGames::DownloadJSON(const std::string& url, Action<const CachedWeb&> callback) {
    StartRoutine(DoDownloadJSONRoutine(url, std::move(callback)));
}

void OrvaneGames::LoadIcons(const OrvaneGameList& items, Action<> callback) {
    StartRoutine(DoLoadPictures(items, &Icon, std::move(callback)));
}

void OrvaneGames::LoadBanners(const OrvaneGameList& items, Action<> callback) {
    StartRoutine(DoLoadPictures(items, &Banner, std::move(callback)));
}

// The address is taken by value because the routine outlives the call. The callback runs after a
// failure as well, so it has to look at `Error` before it reads the body.
Routine OrvaneGames::DoDownloadJSONRoutine(std::string url, Action<const CachedWeb&> callback) {
    const auto download = std::make_shared<CachedWeb>(url, JSON_CACHE_EXPERATION_DURATION_IN_DAYS);
    co_yield download;
    callback(*download);
}

Routine OrvaneGames::DoLoadPictures(OrvaneGameList items, const PictureKind* kind, Action<> callback) {
    std::vector<std::shared_ptr<CachedWeb>> downloads;
    // Creating a `CachedWeb` already starts its download. In the expression below `->` binds
    // tighter than `.*`, so `kind->url` is taken first and then applied to the game.
    for (const auto& item : items)
        downloads.push_back(std::make_shared<CachedWeb>((*item).*kind->url, kind->expiresInDays));

    // All are under way at once, but only one is decoded in a frame.
    for (std::size_t index = 0; index < items.size(); ++index) {
        // Moved out of the vector, so that a picture's raw bytes can be freed after its turn and
        // need not stay until the last one is decoded.
        const std::shared_ptr<CachedWeb> download = std::move(downloads[index]);
        co_yield download;
        if (download->Error().empty())
            (*items[index]).*kind->texture = download->Texture(kind->largestSide);
        else
            Log::Error(Format(kind->errorFormat, download->Url(), download->Error(), Excerpt(*download)));
    }
    // Runs once, even for an empty list or after failed downloads. Callers tell a missing picture
    // by its null texture.
    callback();
}

// Trimming lets the setting end with a slash or not; the address has one slash before "googleplay"
// either way.
std::string OrvaneGames::ListURL(const std::string& page) const {
    return Strings::TrimEnd(Settings::GetString("promoUrl"), "/") + "/googleplay/" + page + "?app=" + applicationId;
}

std::string OrvaneGames::URLOf(Referer referer) const {
    if (referer == Referer::Promo)
        return PromoURL();
    return referer == Referer::OtherGames ? OtherGamesURL() : MoreGamesURL();
}

void OrvaneGames::GetOrvaneGames(Referer referer, ListCallback callback) {
    // Without a server the callback runs at once, before this call returns.
    if (!HasServer()) {
        callback({});
        return;
    }
    const auto read = [=, this, callback = std::move(callback)](const CachedWeb& download) {
        OrvaneGameList games;
        // After a failed download the list stays empty but is still passed on, so the caller is
        // not left waiting.
        if (download.Error().empty())
            games = ParseJSON(download);
        else
            Log::Error("Failed downloading more games list from " + download.Url() + "\n Error: " + download.Error());
        InitialiseItems(referer, games);
        callback(games);
    };
    DownloadJSON(URLOf(referer), {this, read});
}

void OrvaneGames::InitialiseItems(Referer referer, OrvaneGameList& items) const {
    // The server's list may include the running app, which should not advertise itself.
    std::erase_if(items, [this](const auto& game) { return game->appId == applicationId; });
    if (!isAppInstalledMethod)
        return;
    // `%3D` and `%26` are an encoded "=" and "&", which keeps the utm fields together as the
    // single value of `referrer`. The campaign fills both the medium and the campaign field.
    const std::string link = Format("&referrer=utm_source%3D{0}%26utm_medium%3D{1}%26utm_campaign%3D{1}", applicationId,
                                    CampaignOf(referer));
    for (const auto& game : items)
        game->Initialise(link, isAppInstalledMethod(game->appId), openAppInStore);
}

// With an interval of 720, a game shown 719 minutes ago is dropped and one shown 720 minutes ago
// stays.
void OrvaneGames::RemoveRecentlyWatched(OrvaneGameList& items) {
    std::erase_if(items, [this](const auto& game) {
        return (DateTime::UtcNow() - LastShown(game->appId)).TotalMinutes() < perGameIntervalMinutes;
    });
}

// Reads the preference on the first question about a game and answers from memory afterwards. A
// missing or unreadable time counts as 0, which is the year 1601, so such a game does not pass for
// recently shown.
DateTime OrvaneGames::LastShown(const std::string& appId) {
    if (!lastGamePopup.Contains(appId)) {
        const std::string text = Preferences::GetString(LastGamePopupPrefix + appId, "0");
        const auto fileTime = Strings::TryParseInt64(text);
        if (!fileTime)
            Log::Warning(Format("[OrvaneGames] Unable to parse '{0}' as long.", text));
        lastGamePopup.Set(appId, fileTime.value_or(0));
    }
    return FileTimeOrigin().AddTicks(lastGamePopup.At(appId));
}

} // namespace MTR

#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "online/promo/OrvaneGame.h"

namespace MTR {

class CachedWeb;

/// The client of the cross-promotion server: lists of the maker's other games, and their pictures, through the
/// download cache. A failure ends in an empty list or a missing picture. Its object must stay active.
class OrvaneGames : public Component {
public:
    enum class Referer { Promo, MoreGames, OtherGames };

    using OpenAppInStoreDelegate = OrvaneGame::OpenAppInStoreDelegate;
    using IsAppInstalledDelegate = std::function<bool(const std::string& appId)>;
    using ListCallback = Action<const OrvaneGameList&>;
    using GameCallback = Action<std::shared_ptr<OrvaneGame>>;

    static constexpr int JSON_CACHE_EXPERATION_DURATION_IN_DAYS = 1;
    static constexpr int TEXTURE_CACHE_EXPERATION_DURATION_IN_DAYS = 7;
    static constexpr char REFERER_INGAME_PROMO[] = "orvane_promo";
    static constexpr char REFERER_MORE_GAMES[] = "orvane_moregames";
    static constexpr char RefererOtherGames[] = "orvane_othergames";
    /// The rest of a longer list is dropped: each game costs a download and a texture.
    static constexpr std::size_t MostGames = 50;

    /// Without one the lists are empty, and that is nobody's error.
    static bool HasServer();

    void Initialise(std::string appId, OpenAppInStoreDelegate opener, IsAppInstalledDelegate isAppInstalled,
                    int intervalMinutes);
    /// With the store opener and the installed check of the native bindings.
    void InitialiseForDevice(std::string appId, int intervalMinutes);

    /// Only a list with pictures is filtered and sorted: games not installed first, then by falling factor.
    void GetMoreGamesList(bool includeAlreadyInstalledGames, ListCallback callback, bool downloadIcons);
    void GetOtherGamesList(bool includeAlreadyInstalledGames, ListCallback callback, bool downloadBanners);
    /// A weighted draw among the games neither installed nor shown lately; null when there is none or its large image
    /// does not load.
    void GetPromoItem(GameCallback callback);
    void DidShowPromo(const OrvaneGame& game);

    void DownloadGameIcon(std::shared_ptr<OrvaneGame> item, Action<> callback);
    void DownloadJSON(const std::string& url, Action<const CachedWeb&> callback);
    /// These call back when every download has ended, well or not.
    void LoadIcons(const OrvaneGameList& items, Action<> callback);
    void LoadBanners(const OrvaneGameList& items, Action<> callback);

    std::string MoreGamesURL() const { return ListURL("more_games.php"); }
    std::string PromoURL() const { return ListURL("promo.php"); }
    std::string OtherGamesURL() const { return ListURL("other_games.php"); }

private:
    struct PictureKind;
    static const PictureKind Icon, Banner, LargeImage;

    static Routine DoDownloadJSONRoutine(std::string url, Action<const CachedWeb&> callback);
    static Routine DoLoadPictures(OrvaneGameList items, const PictureKind* kind, Action<> callback);

    std::string ListURL(const std::string& page) const;
    std::string URLOf(Referer referer) const;
    void GetOrvaneGames(Referer referer, ListCallback callback);
    void GetList(Referer referer, bool includeInstalled, const PictureKind* pictures, ListCallback callback);
    void InitialiseItems(Referer referer, OrvaneGameList& items) const;
    void RemoveRecentlyWatched(OrvaneGameList& items);
    DateTime LastShown(const std::string& appId);

    OpenAppInStoreDelegate openAppInStore;
    IsAppInstalledDelegate isAppInstalledMethod;
    std::string applicationId;
    OrderedMap<std::string, std::int64_t> lastGamePopup; // file times: ticks from the year 1601
    int perGameIntervalMinutes = 720;
};

} // namespace MTR

#pragma once

#include "city/economy/Multipliers.h"
#include "core/economy/Currencies.h"
#include "core/interfaces/IWebService.h"
#include "core/services/SingletonComponent.h"
#include "core/storage/Serializing.h"
#include "engine/base/DateTime.h"
#include "engine/net/WebRequest.h"

namespace KestrelEngine {
class IsometricIsland;
}

namespace MTR {

/// The client of the game API server. Every quarter of an hour it describes the city to the server and applies the
/// values that come back; in between it sends single actions. It sits below the island, beside a `Serializing` that
/// keeps its state. See docs/servers.md.
class MTRWebService : public SingletonComponent<MTRWebService>, public IWebService, public ISerializingListener {
public:
    /// What `OnDeserialize` reads, checked as the save file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& values);
    /// What `RestorePlayerValues` reads of the player's tree, checked likewise.
    static void CheckPlayerStored(StoredCheck& check, const StoredDictionary& root);
    /// What it keeps in the install's tree, checked likewise.
    static void CheckInstallStored(StoredCheck& check, const StoredDictionary& root);
    using PullRequestCompletedHandler = Action<>;
    using PropertyMap = OrderedMap<std::string, std::string>;

    /// How a request given to `WebWithTimeout` ended.
    struct WebResponse {
        bool TimedOut = false;
        /// Empty when the transfer succeeded.
        std::string Error;
        std::string Text;
    };

    /// Of a stored counter: far below the integer's end, and where counting stops.
    static constexpr int HighestStoredCount = 1'000'000'000;
    // In seconds.
    static constexpr std::int64_t TimeBetweenPullRequests = 900;
    static constexpr std::int64_t MinimumWaitTime = 10;
    static constexpr std::int64_t MinimumExtraWaitTime = 60;
    static constexpr std::int64_t MaximumExtraWaitTime = 600;
    static constexpr float DefaultWebTimeoutSeconds = 5;
    /// A longer pull answer counts as a failure: it is applied within one frame, and kept in the save.
    static constexpr std::size_t LongestAnswerBytes = 32 << 10;

    static constexpr char InterstitialsAllowedKey[] = "WebServiceInterstitialsAllowedKey";
    static constexpr char UserIdSentToTrackingKey[] = "WebServiceTrackingUIDSentKey";
    static constexpr char UseBadgeKey[] = "useBadge";

    // Addresses: the setting "gameApiUrl" and a store's path.

    /// Without a server every request fails at once, and that is nobody's error.
    static bool HasServer();
    static std::string AndroidApiDomain();
    static std::string iOSApiDomain();
    static std::string AmazonApiDomain();
    static std::string WSAApiDomain();
    static std::string OSXApiDomain();
    static std::string APIDomain() { return AndroidApiDomain(); }
    static std::string UserPropsURL() { return APIDomain() + "userprops.php"; }
    static std::string APIURL() { return APIDomain() + "api.php"; }

    // What the server has said

    /// -1 until the server has given one.
    std::int64_t UserId() const override { return userId; }
    /// The player's friend code; empty until the server has given one.
    std::string UserKey() const override { return userKey; }
    bool UpdateAvailable() const { return updateAvailable; }
    /// Delivered by the server and not yet paid out.
    const Currencies& Undelivered() const { return undelivered; }
    const Currencies& FriendRewards() const { return friendRewards; }
    const std::string& Sale() const { return sale; }
    /// UTC.
    DateTime SaleExpiry() const { return saleExpiry; }
    const std::vector<std::string>& Specials() const { return specials; }
    const std::vector<std::string>& NewBuildings() const { return newBuildings; }
    const std::string& PricepointPrefix() const { return pricepointPrefix; }
    int DaysPlayed() const { return daysPlayed; }
    const std::string& Currency() const { return currency; }
    bool IsCheater() const { return isCheater; }
    const MTR::Multipliers& Multipliers() const { return multipliers; }
    bool UseBadge() const { return useBadge; }
    TimeSpan VideoRewardsTimespan() const { return videoRewardsTimespan; }
    int VideoRewardsMaxPerTimespan() const { return videoRewardsMaxPerTimespan; }
    TimeSpan VideoRewardTimeout() const { return videoRewardTimeout; }
    /// Every line of the last answer.
    const PropertyMap& Properties() const { return properties; }
    /// Empty when the last answer did not have the key.
    std::string GetApiProperty(const std::string& key) const { return properties.GetOr(key, ""); }

    /// After each answer has been applied and stored.
    Event<> PullRequestCompleted;
    /// After each pull that got no answer, so that a screen can stop saying that it is loading.
    Event<> PullRequestFailed;
    /// No server is set, or the last pull failed.
    bool IsUnreachable() const { return !HasServer() || extraWaitTime > 0; }

    // Kept for the whole install

    static bool InterstitialsAllowed();
    static void SetInterstitialsAllowed(bool allowed);
    static bool UserIdSentToTracking();
    static void SetUserIdSentToTracking(bool sent);
    /// Asks the platform for as long as none is stored.
    static std::string Referrer();

    // Pulls

    /// Ends the wait for the next pull. Does nothing while one is under way.
    void ForcePullRequest();
    /// Applies key=value lines. A value that is missing or unreadable stays as it was.
    void HandlePullResponse(const std::string& text);
    /// Call it after paying `Undelivered` out.
    void ClearUndelivered();
    /// Counts a graphics-driver error for the next pull.
    void ReceivedEGLError();

    /// The extended form also describes the device and the island.
    WebRequest::Form GenerateRequestParameters(bool extendedInfo);
    /// "house.png({x:1.5,y:-20,z:12,s:3,m:0},...),..."
    static std::string GetSnapshot(IsometricIsland& island);
    /// "C1000,G5,XP20". Items that cannot be read, that are negative or that are absurdly large, are skipped.
    static Currencies ParseCurrencies(const std::string& text);

    // Actions. Each gives the request, already under way; dropping it cancels it.

    std::shared_ptr<WebRequest> RedeemCode(const std::string& code);
    std::shared_ptr<WebRequest> PricePoints();
    std::shared_ptr<WebRequest> ValidatePurchase(const std::string& productID, const std::string& receipt);
    std::shared_ptr<WebRequest> PurchaseIntent(const std::string& item);
    std::shared_ptr<WebRequest> PurchaseSuccess_OldSchool(const std::string& item);
    /// Calls back once: with the answer, or after `timeout` seconds of real time. A late answer is dropped.
    RoutineHandle WebWithTimeout(std::shared_ptr<WebRequest> request, Action<WebResponse> callback, float timeout);

    void OnFirstFrame() override;
    void OnRemoved() override;
    void OnDeserialize(const StoredDictionary& values) override;
    void OnDeserialized() override;
    void OnSerialize(StoredDictionary& values) override;

private:
    static Routine WebWithTimeoutRoutine(std::shared_ptr<WebRequest> request, float timeout,
                                         Action<WebResponse> callback);
    std::shared_ptr<WebRequest> SendAction(const std::string& action, const WebRequest::Form& fields);
    WebRequest::Form DescribeDevice();

    void StartPulling();
    Routine PullRequestRoutine();
    Routine WaitForPullRequest();
    void CheckTrackingID() const;
    void BackOff(const std::string& error);

    void ApplyAccountValues(const PropertyMap& answer);
    void ApplyOffers(const PropertyMap& answer);
    /// A sale whose end cannot be read is not taken at all.
    void ApplySale(const PropertyMap& answer);
    void ApplyAdvertisingLimits(const PropertyMap& answer);
    void UseDefaultVideoLimitsIfUnset();
    void InitialiseVideoCap() const;

    void RestorePlayerValues();
    void StorePlayerValues() const;
    void Save() const;

    Routine waitEnumerator;
    int sessionsPlayed = 0;
    Ref<Serializing> serializing;
    std::int64_t lastPullRequestTime = -3600; // UTC seconds from the year 1
    std::int64_t extraWaitTime = 0;
    PropertyMap properties;
    std::string lastResponse;
    std::string importedUid;
    bool interstitialsAllowed = false;
    int _eglErrorCount = 0;

    std::string userKey;
    std::int64_t userId = -1;
    bool updateAvailable = false;
    Currencies undelivered;
    Currencies friendRewards;
    std::string sale;
    DateTime saleExpiry = DateTime::MaxValue();
    std::vector<std::string> specials;
    std::vector<std::string> newBuildings;
    std::string pricepointPrefix;
    int daysPlayed = 0;
    std::string currency;
    bool isCheater = false;
    MTR::Multipliers multipliers;
    bool useBadge = true;
    TimeSpan videoRewardsTimespan;
    int videoRewardsMaxPerTimespan = 0;
    TimeSpan videoRewardTimeout;
};

} // namespace MTR

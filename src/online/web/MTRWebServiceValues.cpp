// The server's values: reading them from an answer, and keeping them between runs.

#include "city/economy/CurrencyNames.h"
#include "city/economy/Multipliers.h"
#include "city/state/MTRGameState.h"
#include "core/settings/Parser.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "core/util/IDictionaryExtensions.h"
#include "engine/base/DeviceInfo.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "online/web/CorvidServerEventHandler.h"
#include "online/web/MTRWebService.h"
#include "services/ads/VideoRewards2Manager.h"

#include <unordered_set>

namespace MTR {
namespace {

using Answer = MTRWebService::PropertyMap;

// Applies the server's answers to the service's members and carries those members through the
// save. HandlePullResponse parses the text, hands it to the Apply methods, then saves and raises
// PullRequestCompleted. Most values go through Take, which changes a member only if its key is
// present and readable. OnSerialize writes the city's values and, through StorePlayerValues, those
// that belong to the player; OnDeserialize and RestorePlayerValues read them back. CheckStored and
// CheckPlayerStored hold the limits for stored values, so a new key has to be added to the
// writing, the reading and the check alike.
struct CurrencyPrefix {
    std::string_view prefix;
    const char* currency;
    /// In one answer. More money could overflow the balance; more XP would raise level after level in one frame.
    Decimal largest;
};

// Matching is case-sensitive, and what follows the prefix must be a number: "XP20" is 20 XP.
constexpr CurrencyPrefix CurrencyPrefixes[] = {
    {"C", CurrencyNames::Cash, 1'000'000'000'000},
    {"G", CurrencyNames::Gold, 1'000'000'000'000},
    {"XP", CurrencyNames::XP, 10'000'000},
};

namespace PlayerKeys {
constexpr char UserKey[] = "userKey";
// This key and ImportedUid are also looked up in the city's values by OnDeserialize, so renaming
// them affects both places.
constexpr char UserId[] = "userId";
constexpr char ImportedUid[] = "importedUid";
constexpr char VideoTimespan[] = "videoRewardsTimespanHours"; // in ticks, despite its name
constexpr char VideoMax[] = "videoRewardsMax";
constexpr char VideoTimeout[] = "videoRewardTimeout";
} // namespace PlayerKeys

// Lets plain text go through Take. It never refuses, so an empty value from the server does
// replace the old one.
std::optional<std::string> AsIs(const std::string& text) {
    return text;
}

/// Without repeats.
std::vector<std::string> SplitSet(const std::string& text) {
    std::vector<std::string> items = Strings::Split(text, ',');
    std::unordered_set<std::string> seen;
    // insert reports false for an item already seen, so the first of each stays in its place:
    // "a,b,a" becomes a and b.
    std::erase_if(items, [&](const std::string& item) { return !seen.insert(item).second; });
    return items;
}

// SplitSet in the form that Take needs; it never refuses.
std::optional<std::vector<std::string>> ParseSet(const std::string& text) {
    return SplitSet(text);
}

// Only logs. Refusing the value is up to the caller.
void WarnRefused(const std::string& key, const std::string& text, const char* why) {
    Log::Warning("The server's " + key + " is " + why + ": '" + text + "'");
}

/// A number of things the server allows; none, with a warning, when it is negative.
std::optional<int> ParseCount(const std::string& key, const std::string& text) {
    // Text that is not a number gives none without a warning; zero is accepted.
    const auto count = Strings::TryParseInt(text);
    if (count && *count < 0) {
        WarnRefused(key, text, "negative");
        return std::nullopt;
    }
    return count;
}

/// A whole number of units of `TicksPerUnit`; none when it is negative or longer than the calendar.
template <std::int64_t TicksPerUnit>
std::optional<TimeSpan> ParseDuration(const std::string& key, const std::string& text) {
    const auto count = ParseCount(key, text);
    // Dividing the limit, instead of multiplying the count first, keeps the product below from
    // overflowing.
    if (!count || *count > DateTime::MaxTicks / TicksPerUnit)
        return std::nullopt;
    return TimeSpan(*count * TicksPerUnit);
}

/// None when the seconds are negative, or reach past the calendar.
std::optional<DateTime> ParseSecondsFromNow(const std::string& text) {
    const auto seconds = Strings::TryParseDouble(text);
    if (!seconds || *seconds < 0)
        return std::nullopt;
    const DateTime time = DateTime::UtcNow().AddSeconds(*seconds);
    // A result at the very end of the calendar counts as out of reach. MaxValue is also what
    // saleExpiry starts with, where it stands for a sale without an end.
    return time == DateTime::MaxValue() ? std::nullopt : std::optional(time);
}

/// Leaves `target` alone, and gives false, when the key is missing or its value does not parse.
template <class T, class Parse>
bool Take(const Answer& answer, const std::string& key, Parse parse, T& target) {
    const std::string* text = answer.Find(key);
    std::optional<T> value = text ? parse(*text) : std::nullopt;
    if (value)
        target = std::move(*value);
    // Moving the content out leaves the optional engaged, so this still tells whether a value was
    // taken. ApplyAdvertisingLimits relies on it to pass on only fresh values.
    return value.has_value();
}

/// As `Take`, for a parse that names the key in its warnings.
template <class T, class Parse>
bool TakeChecked(const Answer& answer, const std::string& key, Parse parse, T& target) {
    // Binds the key to the parse, because Take calls it with the text alone.
    return Take(
        answer, key, [&](const std::string& text) { return parse(key, text); }, target);
}

bool ReadUseBadge(const Answer& answer) {
    // Unlike the values that go through Take, a missing key does not keep the old setting but puts
    // it back to true.
    const std::string text = answer.GetOr(MTRWebService::UseBadgeKey, "true");
    const auto useBadge = Strings::TryParseBool(text);
    // An error, not an exception: that would let the server end the game.
    if (!useBadge)
        Log::Error("The server's useBadge is not a boolean: '" + text + "'");
    return useBadge.value_or(true);
}

void RelayTokens(const Answer& answer) {
    if (const std::string* tokens = answer.Find("adjust_tokens")) {
        const std::string* registered = answer.Find("adjust_registered_token");
        // AsIs gives both branches the same optional type; without a registered token the handler
        // gets none.
        CorvidServerEventHandler::HandleAdjust(*tokens, registered ? AsIs(*registered) : std::nullopt);
    }
    if (const std::string* tokens = answer.Find("adwords_tokens")) {
        Log::Error("Adwords tokens should not be used!");
        CorvidServerEventHandler::HandleAdwords(*tokens);
    }
}

// Removing the key, instead of storing an empty value or -1, keeps an earlier value from lingering
// in the tree.
void SetOrRemove(StoredDictionary& dictionary, const std::string& key, StoredValue value, bool keep) {
    if (keep)
        dictionary.Set(key, std::move(value));
    else
        dictionary.Remove(key);
}

} // namespace

Currencies MTRWebService::ParseCurrencies(const std::string& text) {
    Currencies sum;
    // Looks at no more than the first 32768 bytes, and empty items between commas are dropped.
    // "C1000,G5,XP20" gives 1000 cash, 5 gold and 20 XP.
    for (const std::string& item : Strings::SplitNonEmpty(std::string_view(text).substr(0, LongestAnswerBytes), ",")) {
        if (item.starts_with("D"))
            Log::Warning("Cannot handle diamonds!");
        // Each row is tried without a break. An item still counts once, since the text after a
        // prefix has to parse as a number.
        for (const auto& [prefix, currency, largest] : CurrencyPrefixes) {
            const auto amount = item.starts_with(prefix) ? Decimal::TryParse(item.substr(prefix.size())) : std::nullopt;
            // A delivery or a reward pays the player; it never takes from the balance.
            if (amount && amount->Sign() < 0)
                Log::Warning("Not crediting the negative amount '" + item + "'");
            else if (amount && *amount <= largest && sum.GetValue(currency) + *amount <= largest)
                sum += Currencies(currency, *amount);
        }
    }
    return sum;
}

void MTRWebService::HandlePullResponse(const std::string& text) {
    // Not const, because it is moved into `properties` once every reader below is done with it.
    PropertyMap answer = Parser::ParsePropertyFileFormat(text);
    ApplyAccountValues(answer);
    ApplyOffers(answer);
    ApplyAdvertisingLimits(answer);
    RelayTokens(answer);
    multipliers.HandlePullResponse(answer);
    useBadge = ReadUseBadge(answer);

    properties = std::move(answer);
    lastResponse = text;
    // Saving comes before the event, so that handlers run when the new values are already stored.
    Save();
    PullRequestCompleted();
}

void MTRWebService::ApplyAccountValues(const PropertyMap& answer) {
    Take(answer, "userKey", AsIs, userKey);
    Take(answer, "userId", Strings::TryParseInt64, userId);
    // Payments add up over several answers until they are paid out, while the other values here
    // are replaced. Applying the same answer twice would therefore credit it twice.
    undelivered += ParseCurrencies(answer.GetOr("undelivered", ""));
    friendRewards += ParseCurrencies(answer.GetOr("friendrewards", ""));
    Take(answer, "update_available", Strings::TryParseBool, updateAvailable);
    Take(answer, "daysPlayed", Strings::TryParseInt, daysPlayed);
    Take(answer, "is_cheater", Strings::TryParseBool, isCheater);
}

void MTRWebService::ApplyOffers(const PropertyMap& answer) {
    ApplySale(answer);
    Take(answer, "pricepointprefix", AsIs, pricepointPrefix);
    // A list that arrives replaces the old one as a whole; nothing is merged.
    Take(answer, "specials", ParseSet, specials);
    Take(answer, "currency", AsIs, currency);
    Take(answer, "new_buildings", ParseSet, newBuildings);
}

// Three cases: a readable time sets both type and end, no time at all changes only the type, and
// an unreadable time changes nothing. The server sends the seconds left, so "3600" becomes an end
// one hour after the answer is handled.
void MTRWebService::ApplySale(const PropertyMap& answer) {
    const std::string* seconds = answer.Find("saleseconds");
    const std::optional<DateTime> end = seconds ? ParseSecondsFromNow(*seconds) : std::nullopt;
    if (seconds && !end) {
        // Its type alone would run until the old end, which at first is never.
        WarnRefused("saleseconds", *seconds, "no time to come");
        return;
    }
    Take(answer, "saletype", AsIs, sale);
    if (end)
        saleExpiry = *end;
}

void MTRWebService::ApplyAdvertisingLimits(const PropertyMap& answer) {
    constexpr char InterstitialsKey[] = "interstitials_allowed";
    Take(answer, InterstitialsKey, Strings::TryParseBool, interstitialsAllowed);
    // Stores the setting for the whole install whenever the key is present; if its value was
    // unreadable, that is the flag as it stood.
    if (answer.Contains(InterstitialsKey))
        SetInterstitialsAllowed(interstitialsAllowed);

    // The cap is told of a limit only when this answer brought a valid one; otherwise it keeps
    // what it has.
    auto& cap = Ads::VideoRewards2Manager::Instance();
    if (TakeChecked(answer, "video_rewards_timespan_hours", ParseDuration<TimeSpan::TicksPerHour>,
                    videoRewardsTimespan))
        cap.SetVideoRewardsTimespan(videoRewardsTimespan);
    if (TakeChecked(answer, "video_rewards_max", ParseCount, videoRewardsMaxPerTimespan))
        cap.SetVideoRewardsMaxPerTimespan(videoRewardsMaxPerTimespan);
    if (TakeChecked(answer, "video_rewards_timeout_seconds", ParseDuration<TimeSpan::TicksPerSecond>,
                    videoRewardTimeout))
        cap.SetInterVideoTimeout(videoRewardTimeout);
}

void MTRWebService::UseDefaultVideoLimitsIfUnset() {
    // The three limits stand or fall together: if one of them is zero, all three are replaced,
    // including those that were set.
    if (videoRewardsTimespan != TimeSpan() && videoRewardTimeout != TimeSpan() && videoRewardsMaxPerTimespan != 0)
        return;
    const bool development = DeviceInfo::Current().isDevelopmentBuild;
    // Development builds get short times, 2 minutes and 5 seconds instead of 2 hours and 2
    // minutes, with the same count of 4.
    videoRewardsTimespan = development ? TimeSpan::FromMinutes(2) : TimeSpan::FromHours(2);
    videoRewardsMaxPerTimespan = 4;
    videoRewardTimeout = development ? TimeSpan::FromSeconds(5) : TimeSpan::FromMinutes(2);
}

void MTRWebService::InitialiseVideoCap() const {
    // Hands over the members as they stand, so restoring them and filling in the defaults has to
    // come first.
    Ads::VideoRewards2Manager::Instance().Initialise(videoRewardsTimespan, videoRewardsMaxPerTimespan,
                                                     videoRewardTimeout);
}

void MTRWebService::ClearUndelivered() {
    undelivered = Currencies::Zero();
    // Saved at once: otherwise the next load would bring the old amount back, to be paid a second
    // time.
    Save();
}

void MTRWebService::ReceivedEGLError() {
    // Stops at the highest count that CheckStored accepts, so a long-lived counter cannot make its
    // own save invalid.
    _eglErrorCount = std::min(Math::SaturatingAdd(_eglErrorCount, 1), HighestStoredCount);
    Save();
}

void MTRWebService::Save() const {
    // Without a Serializing there is nowhere to save to, and the call does nothing.
    if (serializing)
        serializing->Serialize();
}

void MTRWebService::OnSerialize(StoredDictionary& values) {
    StorePlayerValues();
    // Written without conditions, even when empty or at its default, because CheckStored counts on
    // each of these keys.
    values.Set("sessionsPlayed", sessionsPlayed);
    values.Set("undelivered", undelivered);
    values.Set("friendRewards", friendRewards);
    values.Set("sale", sale);
    values.Set("saleExpiry", saleExpiry.Ticks());
    values.Set("specials", Strings::Join(",", specials));
    values.Set("pricepointPrefix", pricepointPrefix);
    values.Set("daysPlayed", daysPlayed);
    values.Set("currency", currency);
    values.Set("isCheater", isCheater);
    values.Set("newBuildings", Strings::Join(",", newBuildings));
    values.Set("lastRequest", lastPullRequestTime);
    // The raw text is kept, and `properties` is rebuilt from it on loading.
    values.Set("lastResponse", lastResponse);
    values.Set("interstitialsAllowed", interstitialsAllowed);
    values.Set("eglErrorCount", _eglErrorCount);
    multipliers.Store(values);
    values.Set(UseBadgeKey, useBadge);
}

void MTRWebService::OnDeserialize(const StoredDictionary& values) {
    // Older saves kept these two with the city; the player's own replace them.
    values.Read(PlayerKeys::UserId, userId);
    values.Read(PlayerKeys::ImportedUid, importedUid);

    values.Read("sessionsPlayed", sessionsPlayed);
    // Added to what is already held, not assigned, so that an amount received before loading is
    // not lost.
    undelivered += values.Get("undelivered", Currencies::Zero());
    friendRewards += values.Get("friendRewards", Currencies::Zero());
    values.Read("sale", sale);
    // An empty optional compares less than any number, so a missing key fails the first test and
    // the expiry stays.
    if (const auto ticks = values.TryGet<std::int64_t>("saleExpiry"); ticks >= 0 && ticks <= DateTime::MaxTicks)
        saleExpiry = DateTime(*ticks);
    if (const auto text = values.TryGet<std::string>("specials"))
        specials = SplitSet(*text);
    values.Read("pricepointPrefix", pricepointPrefix);
    values.Read("daysPlayed", daysPlayed);
    values.Read("currency", currency);
    values.Read("isCheater", isCheater);
    if (const auto text = values.TryGet<std::string>("newBuildings"))
        newBuildings = SplitSet(*text);
    values.Read("lastRequest", lastPullRequestTime);
    if (values.Read("lastResponse", lastResponse))
        properties = Parser::ParsePropertyFileFormat(lastResponse);
    values.Read("interstitialsAllowed", interstitialsAllowed);
    _eglErrorCount = IDictionaryExtensions::GetInt(values, "eglErrorCount", 0);
    multipliers.SetStoredData(values);
    useBadge = IDictionaryExtensions::GetBoolean(values, UseBadgeKey, true);
}

void MTRWebService::StorePlayerValues() const {
    StoredDictionary player = Storage::Get(StorageLifecycle::Player).Root();
    // An empty key or a negative id means that the server has not given one yet, and is not
    // stored.
    SetOrRemove(player, PlayerKeys::UserKey, userKey, !userKey.empty());
    SetOrRemove(player, PlayerKeys::UserId, userId, userId >= 0);
    SetOrRemove(player, PlayerKeys::ImportedUid, importedUid, !importedUid.empty());
    // Ticks in both directions: RestorePlayerValues builds the TimeSpan straight from this number.
    player.Set(PlayerKeys::VideoTimespan, videoRewardsTimespan.Ticks());
    player.Set(PlayerKeys::VideoMax, videoRewardsMaxPerTimespan);
    player.Set(PlayerKeys::VideoTimeout, videoRewardTimeout.Ticks());
}

void MTRWebService::RestorePlayerValues() {
    const StoredDictionary player = Storage::Get(StorageLifecycle::Player).Root();
    player.Read(PlayerKeys::UserKey, userKey);
    player.Read(PlayerKeys::UserId, userId);
    player.Read(PlayerKeys::ImportedUid, importedUid);
    // Falls back to the present value when the key is missing, so a player without stored limits
    // keeps zero here and UseDefaultVideoLimitsIfUnset can recognise it.
    videoRewardsTimespan = TimeSpan(player.Get(PlayerKeys::VideoTimespan, videoRewardsTimespan.Ticks()));
    player.Read(PlayerKeys::VideoMax, videoRewardsMaxPerTimespan);
    videoRewardTimeout = TimeSpan(player.Get(PlayerKeys::VideoTimeout, videoRewardTimeout.Ticks()));
}

void MTRWebService::CheckStored(StoredCheck& check, const StoredDictionary& values) {
    // Each save writes all of these; without one the city's own would give way to a default.
    for (const char* key : {"sessionsPlayed", "undelivered", "friendRewards", "sale", "saleExpiry", "specials",
                            "pricepointPrefix", "daysPlayed", "currency", "isCheater", "newBuildings", "lastRequest",
                            "lastResponse", "interstitialsAllowed", "eglErrorCount", UseBadgeKey})
        check.Always(values, key, key);
    // Not in the list above, since OnSerialize puts the id in the player's tree and not among the
    // city's values.
    check.Expect<std::int64_t>(values, PlayerKeys::UserId);
    // UTC seconds, to which the wait for the next request is added.
    constexpr std::int64_t CalendarSeconds = DateTime::MaxTicks / TimeSpan::TicksPerSecond;
    // The lower limit has to be negative, because a service that has never sent a request stores
    // its initial -3600.
    check.Expect<std::int64_t>(values, "lastRequest", StoredCheck::Between(-CalendarSeconds, CalendarSeconds));
    for (const char* key :
         {PlayerKeys::ImportedUid, "sale", "specials", "pricepointPrefix", "currency", "newBuildings", "lastResponse"})
        check.Expect<std::string>(values, key);
    check.Expect<int>(values, "daysPlayed");
    // Counted up by one at a time.
    for (const char* key : {"sessionsPlayed", "eglErrorCount"})
        check.Expect<int>(values, key, StoredCheck::Between(0, HighestStoredCount));
    check.Expect<bool>(values, UseBadgeKey);
    Multipliers::CheckStored(check, values);
    // Paid at the next answer: as from the server, only what adds to the balance.
    for (const char* key : {"undelivered", "friendRewards"})
        check.ExpectOrMend<Currencies>(values, key, &MTRGameState::IsPayable, &MTRGameState::Payable);
    // The same range that OnDeserialize tests before it builds the DateTime.
    check.Expect<std::int64_t>(values, "saleExpiry", StoredCheck::Between<std::int64_t>(0, DateTime::MaxTicks));
    for (const char* key : {"isCheater", "interstitialsAllowed"})
        check.Expect<bool>(values, key);
}

void MTRWebService::CheckPlayerStored(StoredCheck& check, const StoredDictionary& root) {
    for (const char* key : {PlayerKeys::UserKey, PlayerKeys::ImportedUid})
        check.Expect<std::string>(root, key);
    check.Expect<std::int64_t>(root, PlayerKeys::UserId);
    // The same limits as an answer may set.
    for (const char* key : {PlayerKeys::VideoTimespan, PlayerKeys::VideoTimeout})
        check.Expect<std::int64_t>(root, key, StoredCheck::Between<std::int64_t>(0, DateTime::MaxTicks));
    // Zero is allowed, as in ParseCount.
    check.Expect<int>(root, PlayerKeys::VideoMax, StoredCheck::AtLeast(0));
}

} // namespace MTR

/*
 * Keeps the private sale and the server's sale apart and combines them into the current one.
 * OnCreate restores both from storage. After that a completed pull replaces the server's sale, a
 * regular check and each change of level may start a private one, and OnFrame drops what has
 * ended. These later changes go through SetCurrentSale, which raises the event. The level, playing
 * time and clock time stored when a private sale starts decide when the next may follow.
 */
#include "life/sales/MTRSaleManager.h"

#include "city/state/MTRGameState.h"
#include "core/economy/Extensions.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "life/tutorial/MTRTutorialManager.h"
#include "online/web/MTRWebService.h"

namespace MTR {
namespace {

constexpr double CheckIntervalSeconds = 60;
constexpr int LowestPrivateSaleLevel = 12;
constexpr TimeSpan FirstSaleLength(36, 0, 0);
constexpr TimeSpan LaterSaleLength(2, 0, 0);

// What must all have passed since the last private sale began.
constexpr std::int64_t MinutesPlayedBetweenSales = 60;
constexpr int LevelsBetweenSales = 2;
constexpr std::int64_t TicksBetweenSales = 3 * TimeSpan::TicksPerDay;

} // namespace

void MTRSaleManager::OnCreate() {
    SingletonComponent::OnCreate();
    if (!_isValidNewInstance)
        return;

    state = Storage::Get(StorageLifecycle::Game).GetDictionary("SaleManager");
    if (const auto type = state.TryGet<std::string>(WebserviceSaletypeKey))
        webserviceSale = RestoreSale(WebserviceSaleExpirationKey, *type);
    currentPrivateSale = RestoreSale(PrivateSaleExpirationKey, Sale::PrivateSaleType);
    // Assigned directly and not through SetCurrentSale, so restoring raises no event.
    currentSale = currentPrivateSale.Combine(webserviceSale);
}

Sale MTRSaleManager::RestoreSale(const std::string& expirationKey, const std::string& type) const {
    const auto end = state.Get<std::int64_t>(expirationKey, 0);
    return end > DateTime::UtcNow().Ticks() ? Sale(DateTime().AddTicks(end), {type}) : Sale();
}

void MTRSaleManager::OnFirstFrame() {
    MTRWebService::Instance()->PullRequestCompleted.Add(this, &MTRSaleManager::PullRequestCompleted);
    StartRoutine(CheckPrivateSaleRoutine());
    MTRGameState::Instance()->ValueChanged.Add(this, &MTRSaleManager::OnCityValueChanged);
}

void MTRSaleManager::OnFrame() {
    const DateTime now = DateTime::UtcNow();
    if (now < currentSale.Expiration())
        return;

    // The two ends are tested separately because one sale may outlast the other: when the server's
    // sale ends now, a private one with an hour left stays.
    if (now >= currentPrivateSale.Expiration()) {
        currentPrivateSale = {};
        state.Remove(PrivateSaleExpirationKey);
    }
    // The stored end of this sale is left in place; RestoreSale ignores it once it has passed.
    if (now >= webserviceSale.Expiration())
        webserviceSale = {};
    SetCurrentSale(currentPrivateSale.Combine(webserviceSale));
}

void MTRSaleManager::PullRequestCompleted() {
    Log::Info("Received PullRequestCompleted event");
    const MTRWebService& server = *MTRWebService::Instance();
    // Type and end are stored before the sales are combined, so that a restart can restore the
    // server's sale on its own.
    state.Set(WebserviceSaletypeKey, server.Sale());
    state.Set(WebserviceSaleExpirationKey, server.SaleExpiry().Ticks());
    webserviceSale = Sale(server.SaleExpiry(), {server.Sale()});
    SetCurrentSale(webserviceSale.Combine(currentPrivateSale));
}

void MTRSaleManager::OnCityValueChanged(const std::string& key, const StoredValue&, const StoredValue&) {
    // A new level is checked at once and does not wait for the routine's next turn, which may be
    // up to 60 seconds away.
    if (key == MTRGameState::LevelKey)
        CheckPrivateSale();
}

Routine MTRSaleManager::CheckPrivateSaleRoutine() {
    for (;;) {
        CheckPrivateSale();
        co_yield WaitForSeconds(CheckIntervalSeconds);
    }
}

void MTRSaleManager::CheckPrivateSale() {
    // One private sale at a time: OnFrame has to empty the last one before another can start.
    if (currentPrivateSale.Private() || MTRGameState::Instance()->Level() < LowestPrivateSaleLevel)
        return;
    if (IsFirstPrivateSaleDue()) {
        // From 1 on, the first sale can no longer be due and the later ones can.
        state.Set(PrivateSaleLongAmountKey, 1);
        StartPrivateSale(FirstSaleLength);
    } else if (IsLaterPrivateSaleDue()) {
        StartPrivateSale(LaterSaleLength);
    }
}

bool MTRSaleManager::IsFirstPrivateSaleDue() const {
    // The tutorial is looked up on this same object. Without it the first sale is not due, and the
    // later ones wait for the count that the first one sets.
    const auto* tutorial = Object().GetComponent<MTRTutorialManager>();
    return tutorial && tutorial->IsFinished() && !state.Contains(PrivateSaleTimestampKey) &&
           state.Get(PrivateSaleLongAmountKey, 0) == 0;
}

bool MTRSaleManager::IsLaterPrivateSaleDue() const {
    MTRGameState& city = *MTRGameState::Instance();
    // After a sale that began at level 12 with 500 minutes played, the next needs level 14, 560
    // minutes and three days. The days run from the start of the last sale, not from its end.
    return state.Get(PrivateSaleLongAmountKey, 0) >= 1 &&
           city.TotalMinutesPlayed() - state.Get<std::int64_t>(PrivateSalePlayTimeKey, 0) >=
               MinutesPlayedBetweenSales &&
           city.Level() - state.Get(PrivateSaleLevelKey, 0) >= LevelsBetweenSales &&
           DateTime::UtcNow().Ticks() - state.Get<std::int64_t>(PrivateSaleTimestampKey, 0) >= TicksBetweenSales;
}

void MTRSaleManager::StartPrivateSale(TimeSpan length) {
    MTRGameState& city = *MTRGameState::Instance();
    // One reading of the clock serves the stored end and the live one, so a sale restored after a
    // restart ends at the same moment.
    const DateTime now = DateTime::UtcNow();
    state.Set(PrivateSaleLevelKey, city.Level());
    state.Set(PrivateSalePlayTimeKey, city.TotalMinutesPlayed());
    state.Set(PrivateSaleTimestampKey, now.Ticks());
    state.Set(PrivateSaleExpirationKey, (now + length).Ticks());

    currentPrivateSale = Sale(now + length, {Sale::PrivateSaleType});
    Log::Info("Started a private sale! Ending in: " + Extensions::TimeLeftString(length.TotalSeconds()));
    SetCurrentSale(currentPrivateSale.Combine(webserviceSale));
}

void MTRSaleManager::SetCurrentSale(const Sale& sale) {
    const Sale oldSale = std::exchange(currentSale, sale);
    // Raised after the member has changed, so a listener that asks for CurrentSale gets the new
    // one.
    OnSaleChanged(oldSale, sale);
}

void MTRSaleManager::CheckStored(StoredCheck& check, const StoredDictionary& state) {
    // Its keys, once set, stay, but for the end of a private sale that is over: one missing would start a sale over.
    for (const auto& [key, value] : state)
        if (key != PrivateSaleExpirationKey)
            check.Member(key);
    check.Expect<std::string>(state, WebserviceSaletypeKey);
    // RestoreSale adds the stored ticks to an empty DateTime, so they must lie in the range that a
    // DateTime can hold.
    for (const char* key : {WebserviceSaleExpirationKey, PrivateSaleExpirationKey, PrivateSaleTimestampKey})
        check.Expect<std::int64_t>(state, key, StoredCheck::Between<std::int64_t>(0, DateTime::MaxTicks));
    check.Expect<std::int64_t>(state, PrivateSalePlayTimeKey);
    for (const char* key : {PrivateSaleLevelKey, PrivateSaleLongAmountKey})
        check.Expect<int>(state, key);
}

} // namespace MTR

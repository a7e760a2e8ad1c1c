#include "app/StoredReaders.h"

#include "city/buildings/MTRCommercialBuilding.h"
#include "city/buildings/MTRPowerBuilding.h"
#include "city/buildings/MTRResidentialBuilding.h"
#include "city/controller/Harborview.h"
#include "city/controller/RetentionReward.h"
#include "city/land/MTRExpansions.h"
#include "city/scenery/MTRSceneryManager.h"
#include "city/special/MTRCurrencyExchangeOffice.h"
#include "city/state/MTRGameState.h"
#include "core/achievements/AchievementManager.h"
#include "core/scheduling/Timing.h"
#include "core/settings/InstallVersion.h"
#include "core/storage/StoredCheck.h"
#include "life/balloons/MTRSpeechBalloon.h"
#include "life/flow/MTRFirst.h"
#include "life/flow/MTRLoadingScreen.h"
#include "life/sales/MTRSaleManager.h"
#include "life/settings/MTRSettings.h"
#include "life/tutorial/MTRTutorialManager.h"
#include "online/account/PlayernameController.h"
#include "online/leaderboards/LeaderboardController.h"
#include "online/web/CorvidServerEventHandler.h"
#include "online/web/MTRWebService.h"
#include "services/ads/AdMobProvider.h"
#include "services/ads/CrashWatchingInterstitialManager.h"
#include "services/ads/CrashWatchingVideoManager.h"
#include "services/ads/SharedAdState.h"
#include "services/ads/VideoRewards2Manager.h"
#include "services/crash/CrashWatcher.h"
#include "services/rating/RatingRequestManager.h"
#include "services/store/IAPCatalog.h"
#include "services/store/IAPValidationManager.h"
#include "world/grid/IsometricGrid.h"

#include <algorithm>

namespace MTR {
namespace {

using Check = void (*)(StoredCheck&, const StoredDictionary&);

/// Every tile's entry meets the readers of every kind of building; their keys do not clash.
constexpr std::array TileReaders = {
    Check(&Building::CheckStored),       &UpgradableBuilding::CheckStored,        &PoweredBuilding::CheckStored,
    &HappinessBuilding::CheckStored,     &MTRResidentialBuilding::CheckStored,    &MTRPowerBuilding::CheckStored,
    &MTRCommercialBuilding::CheckStored, &MTRCurrencyExchangeOffice::CheckStored,
};

/// Those of the city state's values that others than the city state read.
constexpr std::array CityStateReaders = {
    Check(&MTRSpeechBalloon::CheckStored), &MTRSceneryManager::CheckStored,       &Harborview::CheckStored,
    &RetentionReward::CheckStored,         &MTRTutorialManager::CheckMarksStored,
};

/// The entries of scene objects bound to the tree, by their keys.
const std::array<std::pair<const char*, Check>, 6> EntryReaders = {{
    {"Grid", &IsometricGrid::CheckStored},
    {"WebService", &MTRWebService::CheckStored},
    {"Tutorial", &MTRTutorialManager::CheckStored},
    {"Timing", &Kestrel::Scheduling::Timing::CheckStored},
    {"Achievements", &AchievementManager::CheckStored},
    {"SaleManager", &MTRSaleManager::CheckStored},
}};

/// The root's entries that every city the game writes holds, or once written keeps.
constexpr std::array AlwaysWrittenEntries = {"Grid", "Tutorial", "Timing", "Achievements", "WebService", "SaleManager"};

/// Every city that the game writes holds these; a file without them would put defaults in place of the player's own
/// city: a new city, the first level, the tutorial over again.
void CheckCityIsComplete(StoredCheck& check, const StoredDictionary& root) {
    for (const char* key : AlwaysWrittenEntries)
        check.Always(root, key, key);
    if (!check.Always(root, MTRGameState::StorageKey, MTRGameState::StorageKey))
        return;
    const std::optional<StoredDictionary> state = root.Get(MTRGameState::StorageKey).TryAs<StoredDictionary>();
    if (!state)
        return;
    const StoredCheck::Within within(check, MTRGameState::StorageKey);
    // The city state only ever gains keys, but for those that the game itself removes at every start.
    for (const auto& [key, value] : *state)
        if (std::ranges::find(MTRFirst::RemovedCityStateKeys, key) == MTRFirst::RemovedCityStateKeys.end())
            check.Member(key);
    // What a new city writes at once. The balance is not among them in full: a spent currency leaves it.
    for (const char* key :
         {MTRGameState::LevelKey, MTRGameState::BalanceKey, MTRGameState::CurrenciesEarnedKey,
          MTRGameState::CurrenciesSpentKey, MTRGameState::HappinessKey, MTRGameState::PopulationKey,
          MTRGameState::HousingKey, MTRGameState::EmployeesKey, MTRGameState::JobsKey, MTRGameState::PowerKey,
          MTRGameState::PowerConsumptionKey, MTRGameState::PowerNeededKey, MTRGameState::UnprocessedChestGoldKey,
          MTRSceneryManager::SceneryTimestampKey, MTRSceneryManager::InitialSceneryPlacedKey})
        check.Always(*state, key, key);
}

void CheckCity(StoredCheck& check, const StoredDictionary& root) {
    CheckCityIsComplete(check, root);
    MTRGameState::CheckStored(check, root);
    if (const auto city = root.Get(MTRGameState::StorageKey).TryAs<StoredDictionary>())
        for (const Check reader : CityStateReaders)
            reader(check, *city);
    MTRExpansions::CheckStored(check, root);
    Kestrel::Cloud::LeaderboardController::CheckStored(check, root);
    // A null would start the part afresh over what the rest of the city holds of it.
    for (const auto& [key, checkEntry] : EntryReaders)
        if (const auto entry = check.ExpectNotNull<StoredDictionary>(root, key)) {
            const StoredCheck::Within within(check, key);
            checkEntry(check, *entry);
        }
    for (const auto& [key, value] : root) {
        if (!key.starts_with(std::string(IsometricGrid::TileKeyPrefix) + "("))
            continue;
        if (const auto tile = check.ExpectNotNull<StoredDictionary>(root, key))
            for (const Check reader : TileReaders)
                reader(check, *tile);
    }
    if (const auto layout = root.Get("Grid").TryAs<StoredDictionary>())
        IsometricGrid::CheckTilesHaveCells(check, root, *layout);
}

/// The readers of the install's tree, each of its own entries.
constexpr std::array InstallReaders = {
    Check(&InstallVersion::CheckStored),
    &MTRLoadingScreen::CheckStored,
    &Kestrel::Cloud::PlayernameController::CheckStored,
    &MTRWebService::CheckInstallStored,
    &CrashWatcher::CheckStored,
    &Ads::SharedAdState::CheckStored,
    &Ads::VideoRewards2Manager::CheckStored,
    &Ads::CrashWatchingVideoManager::CheckStored,
    &Ads::CrashWatchingInterstitialManager::CheckStored,
    &Ads::AdMobProvider::CheckStored,
    &MTRGameState::CheckInstallStored,
};

/// The readers of the player's tree.
constexpr std::array PlayerReaders = {
    Check(&MTRSettings::CheckStored),
    &MTRWebService::CheckPlayerStored,
    &CorvidServerEventHandler::CheckStored,
    &RatingRequestManager::CheckStored,
};

/// The readers of the store's records.
constexpr std::array PurchasesReaders = {
    Check(&IAPCatalogBase::CheckStored),
    &IAPValidationManager::CheckStored,
};

} // namespace

void RegisterStoredReaders() {
    StoredCheck::AddReader(StorageLifecycle::Game, CheckCity);
    for (const Check reader : PlayerReaders)
        StoredCheck::AddReader(StorageLifecycle::Player, reader);
    for (const Check reader : InstallReaders)
        StoredCheck::AddReader(StorageLifecycle::Forever, reader);
    for (const Check reader : PurchasesReaders)
        StoredCheck::AddReader(StorageLifecycle::Purchases, reader);
}

} // namespace MTR

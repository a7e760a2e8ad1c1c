/*
 * Sets up the app as its object is created: numbers in the player's locale, a screen that stays
 * awake, and the persistent scene added once. ManageMigrations stands apart and moves an older
 * rating time to a new key.
 */
#include "life/flow/MTRFirst.h"

#include "core/economy/Formatter.h"
#include "core/services/PersistentManager.h"
#include "core/state/GameStateValues.h"
#include "core/storage/Storage.h"
#include "engine/base/Math.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "life/settings/MTRSettings.h"
#include "ui/language/Language.h"

namespace MTR {

void MTRFirst::OnCreate() {
    Formatter::Instance().Reset(MTRSettings::Instance().Language().LocaleIdentifier());
    Application::SetKeepScreenAwake(true);
    if (!PersistentManager::SceneWasLoaded()) {
        // Before the load, or a persistent singleton that looks for another would load the scene again.
        PersistentManager::SetSceneWasLoaded(true);
        Scenes::LoadAdditive(PersistentManager::SceneName);
    }
}

void MTRFirst::ManageMigrations() {
    StoredDictionary cityState = GameStateValues::GetDictionary();
    const std::optional<double> ratedAt = cityState.TryGet<double>("lastRatingPopupTime");
    // The old value marks a city yet to be migrated; without it, the removed keys are left alone
    // too.
    if (!ratedAt)
        return;

    // Seconds become ticks: 1.5 is stored as one and a half times TicksPerSecond.
    const std::int64_t ticks = Math::ToInt64(*ratedAt * TimeSpan::TicksPerSecond);
    Storage::Get(StorageLifecycle::Game).Root().Set("_lastpopupDismissedTime_persistentkey", ticks);
    for (const char* key : RemovedCityStateKeys)
        cityState.Remove(key);
}

} // namespace MTR

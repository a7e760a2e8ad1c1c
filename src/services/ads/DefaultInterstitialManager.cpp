/*
 * Decides when an interstitial is due and which provider shows it. The hooks for loading screens,
 * level-ups and play time check their pacing and start an attempt, which takes the providers in
 * turn. A provider that reports a failure is left out for the rest of that attempt, and if the
 * advertisement was to be shown, another is tried until none is left. When an advertisement
 * appears, an information popup that is due gets its timer.
 */
#include "services/ads/DefaultInterstitialManager.h"

#include "core/storage/StoredCheck.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "services/ads/AdTimers.h"
#include "services/ads/CrashWatchingInterstitialManager.h"
#include "services/ads/InterstitialSettings.h"
#include "services/ads/SharedAdState.h"

#include <algorithm>

namespace KestrelEngine::Ads {
namespace {

constexpr char LastLevelKey[] = "LastLevelInterstitial";
constexpr char StartCounterKey[] = "StartInterstitialCounter";
constexpr char LastInfoPopupKey[] = "LastInfoPopupTime";

constexpr int StartCounterLimit = 100;
constexpr int DaysBetweenInfoPopups = 21;
constexpr int InfoPopupDelaySeconds = 20;
constexpr int InfoPopupRetrySeconds = 30;

const InterstitialSettings& Pacing() {
    return InterstitialSettings::Instance();
}

bool IsPaying() {
    return SharedAdState::Instance().IsPayingUser();
}

bool HasPlayed(int minutes) {
    return BoundGameInterface().GetTotalMinutesPlayed() >= minutes;
}

} // namespace

template <class T>
DefaultInterstitialManager<T>::DefaultInterstitialManager() {
    // The base class has already collected the providers when this body runs.
    for (IInterstitialProvider* provider : this->providers)
        provider->SetInterstitialManager(this);
}

template <class T>
void DefaultInterstitialManager<T>::OnInterstitialWillAppear(IInterstitialProvider& provider) {
    if (IsInfoPopupDue())
        StartInfoTimer(InfoPopupDelaySeconds);
    // The provider does not say which type it shows, so the type of the latest request is used.
    if (provider.RequireOverlayForInterstitial(requestedType))
        BoundGameInterface().ShowFullscreenOverlay();
}

template <class T>
void DefaultInterstitialManager<T>::OnInterstitialDidDisappear(IInterstitialProvider& provider) {
    if (provider.PullRequestAfterInterstitial(requestedType))
        SharedAdState::Instance().PullRequestLater();
    if (provider.RequireOverlayForInterstitial(requestedType))
        BoundGameInterface().HideFullscreenOverlay();
}

template <class T>
void DefaultInterstitialManager<T>::OnInterstitialRequestFailed(IInterstitialProvider& provider) {
    // Also cancels an information popup that OnInterstitialWillAppear may have scheduled for this
    // advertisement.
    AdTimers::Stop(timer);
    prefetchProvider = nullptr;
    // Must come before the retry, which leaves out the providers on this list; otherwise the same
    // one could be picked again.
    failedProviders.push_back(&provider);
    // A failed prefetch is not retried. With prefetchProvider cleared, the later call that shows
    // picks a provider itself.
    if (showRequested)
        ShowInterstitial(requestedType, false);
}

template <class T>
void DefaultInterstitialManager<T>::OnLoadingScreen() {
    // Both start again with each loading screen, even for players who get no advertisement here.
    lastSecondsPlayed = 0;
    numberShowed = 0;
    if (IsPaying() || !HasPlayed(Pacing().StartInterstitialMinutes()))
        return;
    // Each counted start adds the configured share of a hundred, and reaching 100 starts an
    // attempt and keeps the remainder. With the default of 25, a stored 75 becomes 100, which is
    // due and stores 0, so every fourth start gets one. The 64-bit sum cannot overflow, even with
    // a very large setting.
    const std::int64_t counter = std::int64_t(StartInterstitialCounter()) + Pacing().StartInterstitialSessions();
    const bool isDue = counter >= StartCounterLimit;
    SetStartInterstitialCounter(int(isDue ? counter % StartCounterLimit : counter));
    if (isDue)
        StartAttempt(InterstitialType::LoadingScreen, false);
}

template <class T>
void DefaultInterstitialManager<T>::OnLevelUp(int level, bool fetch) {
    if (!CanShowInterstitial() || !HasPlayed(Pacing().LevelInterstitialMinutes()) ||
        level - LastLevelInterstitial() < Pacing().LevelInterstitialAmount())
        return;
    // A fetch leaves the stored level alone. Otherwise the call that should show the advertisement
    // would find a distance of 0 levels and return. With the default amount of 5 and a stored
    // level of 10, level 14 is too early and level 15 passes.
    if (!fetch)
        SetLastLevelInterstitial(level);
    StartAttempt(IsPaying() ? InterstitialType::LevelUpPayer : InterstitialType::LevelUp, fetch);
}

template <class T>
void DefaultInterstitialManager<T>::OnSecondsPlayed(int sessionSeconds) {
    if (!CanShowInterstitial() || !HasPlayed(Pacing().InGameInterstitialMinutes()))
        return;
    // Zero means that no attempt was made since the loading screen. With the defaults of 240 for
    // both waits, an attempt at second 250 allows the next from second 490.
    const int wait =
        lastSecondsPlayed == 0 ? Pacing().InGameInterstitialSecondsToFirst() : Pacing().InGameInterstitialInterval();
    if (sessionSeconds - lastSecondsPlayed < wait)
        return;
    // Noted before the outcome is known, so an attempt that fails also waits out the whole
    // interval.
    lastSecondsPlayed = sessionSeconds;
    StartAttempt(IsPaying() ? InterstitialType::InGamePayer : InterstitialType::InGame, false);
}

template <class T>
bool DefaultInterstitialManager<T>::CanShowInterstitial() {
    return !SharedAdState::Instance().fullScreenAdShowing && numberShowed < Pacing().MaxInterstitialsPerSession();
}

template <class T>
int DefaultInterstitialManager<T>::LastLevelInterstitial() {
    return this->Get(LastLevelKey, 0);
}

template <class T>
void DefaultInterstitialManager<T>::SetLastLevelInterstitial(int level) {
    this->SetValue(LastLevelKey, level);
    this->Save(false);
}

template <class T>
int DefaultInterstitialManager<T>::StartInterstitialCounter() {
    return this->Get(StartCounterKey, 0);
}

template <class T>
void DefaultInterstitialManager<T>::SetStartInterstitialCounter(int counter) {
    this->SetValue(StartCounterKey, counter);
    this->Save(false);
}

template <class T>
DateTime DefaultInterstitialManager<T>::GetLastInfoPopupDate() {
    return LastInfoPopupTime().ToLocalTime();
}

template <class T>
void DefaultInterstitialManager<T>::StartAttempt(InterstitialType type, bool fetch) {
    // A new attempt gives every provider another chance. The retry after a failure calls
    // ShowInterstitial directly, because it needs the list kept.
    failedProviders.clear();
    ShowInterstitial(type, fetch);
}

template <class T>
void DefaultInterstitialManager<T>::ShowInterstitial(InterstitialType type, bool fetch) {
    std::vector<IInterstitialProvider*> candidates = this->providers;
    std::erase_if(candidates, [&](IInterstitialProvider* provider) {
        return std::ranges::count(failedProviders, provider) > 0 || !provider->AvailableForInterstitialType(type);
    });
    // This also ends the chain of retries, once every suitable provider has failed.
    if (candidates.empty()) {
        failedProviders.clear();
        Log::Warning(
            Format("ShowInterstitial(InterstitialType type = {0}): availableProviders.Count == 0", ToString(type)));
        return;
    }

    // This, requestedType and prefetchProvider are set before the provider is called, because it
    // may report a failure from inside that call and the handler uses them.
    showRequested = !fetch;
    // Compared before requestedType is overwritten, otherwise the types would always match.
    const bool isPrefetched = !fetch && prefetchProvider && type == requestedType;
    requestedType = type;
    // A prefetched provider skips the rotation and is forgotten as it is taken, so one prefetch
    // serves one show.
    IInterstitialProvider* provider =
        isPrefetched ? std::exchange(prefetchProvider, nullptr) : this->CycleNext(this->KeyForType(type), candidates);
    if (fetch) {
        prefetchProvider = provider;
        provider->PreloadInterstitial(type);
    } else {
        // Each retry counts as well: if two providers fail and a third shows, the session's
        // allowance shrinks by three.
        ++numberShowed;
        provider->ShowInterstitial(type);
    }
}

template <class T>
DateTime DefaultInterstitialManager<T>::LastInfoPopupTime() {
    // With nothing stored this is file time 0, so the popup is due the first time it is asked
    // about.
    return DateTime::FromFileTime(this->Get(LastInfoPopupKey, std::int64_t(0)));
}

template <class T>
bool DefaultInterstitialManager<T>::IsInfoPopupDue() {
    return (DateTime::UtcNow() - LastInfoPopupTime()).TotalDays() >= DaysBetweenInfoPopups;
}

template <class T>
void DefaultInterstitialManager<T>::ShowAdInfoPopup() {
    if (!IsInfoPopupDue())
        return;
    // If the game refuses, the running timer stays and asks again after its interval. The date is
    // written only on success, so a refusal does not start the 21 days.
    if (BoundGameInterface().ShowAdInfoPopup()) {
        AdTimers::Stop(timer);
        this->SetValue(LastInfoPopupKey, DateTime::UtcNow().ToFileTime());
    } else if (!timer) {
        StartInfoTimer(InfoPopupRetrySeconds);
    }
}

template <class T>
void DefaultInterstitialManager<T>::StartInfoTimer(int seconds) {
    // The earlier timer is cancelled first, so at most one is pending.
    AdTimers::Stop(timer);
    timer = AdTimers::Repeat(seconds, {this, &DefaultInterstitialManager::ShowAdInfoPopup});
}

template <class T>
void DefaultInterstitialManager<T>::CheckStored(StoredCheck& check, const StoredDictionary& root) {
    const std::optional<StoredDictionary> values = T::CheckRecord(check, root, ClassName(typeid(T)));
    if (!values)
        return;
    // The rotation's keys are recognised by their prefix, and keys that match nothing here are
    // passed over.
    for (const auto& [key, value] : *values)
        if (key.starts_with(T::IndexKeyPrefix) || key == LastLevelKey || key == StartCounterKey)
            check.Expect<int>(*values, key);
    check.Expect<std::int64_t>(*values, LastInfoPopupKey, StoredCheck::AtLeast<std::int64_t>(0));
}

// The member bodies are in this source file, so another manager class would need its own line here
// to link.
template class DefaultInterstitialManager<CrashWatchingInterstitialManager>;

} // namespace KestrelEngine::Ads

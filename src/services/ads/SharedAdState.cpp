/*
 * Keeps what the server says about advertising: the paying flag, and the pacing values as text
 * under the server's own names. RegisterPullRequestFinishedHandler tries until the web service is
 * available, then has PullAdSettings run after each completed pull. PullRequestLater asks for a
 * new pull after a short delay. Both waits use a repeating timer whose null pointer means that
 * nothing is pending.
 */
#include "services/ads/SharedAdState.h"

#include "core/storage/StoredCheck.h"
#include "core/storage/StoredValue.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "services/BoundGameInterface.h"
#include "services/ads/AdTimers.h"
#include "services/ads/InterstitialSettings.h"

namespace KestrelEngine::Ads {
namespace {

constexpr char IsPayingUserKey[] = "IsPayingUser";
constexpr double RegisterRetrySeconds = 0.5;
constexpr double PullDelaySeconds = 3;

} // namespace

IGameInterface& SharedAdState::gameInterface() {
    return BoundGameInterface();
}

void SharedAdState::CheckStored(StoredCheck& check, const StoredDictionary& root) {
    const std::optional<StoredDictionary> values = CheckRecord(check, root, StorageKey);
    if (!values)
        return;
    // What `PullAdSettings` keeps: a text that is no negative number. One that is no number at all takes the default.
    const auto sent = [](const std::string& text) {
        const auto number = Strings::TryParseInt(text);
        return !number || *number >= 0;
    };
    // The pacing names come from the settings and are not fixed here, so every key but the flag is
    // checked as text.
    for (const auto& [key, value] : *values) {
        if (key == IsPayingUserKey)
            check.Expect<bool>(*values, key);
        else
            check.Expect<std::string>(*values, key, sent);
    }
}

bool SharedAdState::IsPayingUser() {
    return GetValue(IsPayingUserKey).Or(false);
}

void SharedAdState::SetIsPayingUser(bool paying) {
    SetValue(IsPayingUserKey, paying);
}

int SharedAdState::GetInt(const std::string& key, int defaultValue) {
    const StoredValue value = GetValue(key, defaultValue);
    // The value may be text, as PullAdSettings stores it, or a number such as the default passed
    // above. Text that does not parse, like "abc", gives the default and a warning.
    const auto text = value.TryAs<std::string>();
    if (const auto number = text ? Strings::TryParseInt(*text) : value.TryAs<int>())
        return *number;
    Log::Warning(Format("Unable to get int for key {0}, returning default {1}.", key, defaultValue));
    return defaultValue;
}

std::string SharedAdState::GetString(const std::string& key, const std::string& defaultValue) {
    return GetValue(key, defaultValue).ToString();
}

void SharedAdState::PullAdSettings() {
    const auto settings = gameInterface().GetServerSettings();
    for (const std::string& name : InterstitialSettings::Instance().WebserviceSettingKeys()) {
        // A name that the server did not send keeps the value stored earlier.
        const std::string* value = settings.Find(name);
        if (!value)
            continue;
        // Every pacing value is a count or a length of time.
        if (const auto number = Strings::TryParseInt(*value); number && *number < 0)
            Log::Warning(Format("The server's {0} is negative: '{1}'", name, *value));
        else
            SetValue(name, *value);
    }
    // Any other text, or no entry at all, leaves the stored flag as it was.
    if (const std::string paying = settings.GetOr("is_paying_user", ""); paying == "true" || paying == "false")
        SetIsPayingUser(paying == "true");
}

void SharedAdState::RegisterPullRequestFinishedHandler() {
    if (gameInterface().IsWebServiceAvailable()) {
        gameInterface().RegisterPullRequestCompletedHandler({this, &SharedAdState::PullAdSettings});
        // Covers settings that arrived before the handler was registered.
        PullAdSettings();
        // On a retry this very timer made the call. Left running, it would register the handler
        // again every half second.
        AdTimers::Stop(registerHandlerTimer);
    } else if (!registerHandlerTimer) {
        // Only the first try without a web service creates the timer; the later tries come from
        // it.
        registerHandlerTimer =
            AdTimers::Repeat(RegisterRetrySeconds, {this, &SharedAdState::RegisterPullRequestFinishedHandler});
    }
}

void SharedAdState::PullRequestLater() {
    // A pending request absorbs further calls, so several advertisements closed within three
    // seconds lead to one pull.
    if (!pullRequestTimer)
        pullRequestTimer = AdTimers::Repeat(PullDelaySeconds, {this, &SharedAdState::PullRequestIfAvailable});
}

void SharedAdState::PullRequestIfAvailable() {
    // The timer goes on repeating while the service is away, so the question returns every three
    // seconds. PullRequestLater finds that timer in place and adds no second one.
    if (!gameInterface().IsWebServiceAvailable()) {
        PullRequestLater();
        return;
    }
    gameInterface().ForcePullRequest();
    // Clearing the timer is also what lets PullRequestLater schedule the next pull.
    AdTimers::Stop(pullRequestTimer);
}

} // namespace KestrelEngine::Ads

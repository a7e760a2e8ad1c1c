#pragma once

#include "core/settings/SettingsObject.h"

namespace KestrelEngine::Ads {

/// The pacing of interstitials. The asset holds only the name under which the server sends each value.
class InterstitialSettings : public SettingsObject<InterstitialSettings> {
public:
    std::vector<std::string> GetKeys() const override;
    /// The server's names, in the same order.
    std::vector<std::string> WebserviceSettingKeys() const;

    std::string InGameInterstitialIntervalKey() const { return ServerName(Pacing::InGameInterval); }
    std::string InGameInterstitialMinutesKey() const { return ServerName(Pacing::InGameMinutes); }
    std::string InGameInterstitialSecondsToFirstKey() const { return ServerName(Pacing::InGameSecondsToFirst); }
    std::string LevelInterstitialAmountKey() const { return ServerName(Pacing::LevelAmount); }
    std::string LevelInterstitialMinutesKey() const { return ServerName(Pacing::LevelMinutes); }
    std::string StartInterstitialMinutesKey() const { return ServerName(Pacing::StartMinutes); }
    std::string StartInterstitialSessionsKey() const { return ServerName(Pacing::StartSessions); }
    std::string MaxInterstitialsPerSessionKey() const { return ServerName(Pacing::MaxPerSession); }

    /// Session seconds between two in the game, and before the first.
    int InGameInterstitialInterval() const { return Value(Pacing::InGameInterval); }
    int InGameInterstitialSecondsToFirst() const { return Value(Pacing::InGameSecondsToFirst); }
    /// Levels between two at a level-up.
    int LevelInterstitialAmount() const { return Value(Pacing::LevelAmount); }
    /// Of a hundred starts, how many get one.
    int StartInterstitialSessions() const { return Value(Pacing::StartSessions); }
    int MaxInterstitialsPerSession() const { return Value(Pacing::MaxPerSession); }

    // The minutes that must have been played before each kind begins.
    int InGameInterstitialMinutes() const { return Value(Pacing::InGameMinutes); }
    int LevelInterstitialMinutes() const { return Value(Pacing::LevelMinutes); }
    int StartInterstitialMinutes() const { return Value(Pacing::StartMinutes); }

private:
    enum class Pacing {
        InGameInterval,
        InGameMinutes,
        InGameSecondsToFirst,
        LevelAmount,
        LevelMinutes,
        StartMinutes,
        StartSessions,
        MaxPerSession
    };

    std::string ServerName(Pacing pacing) const;
    int Value(Pacing pacing) const;
};

} // namespace KestrelEngine::Ads

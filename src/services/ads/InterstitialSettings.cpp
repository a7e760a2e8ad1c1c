/*
 * Resolves a pacing value in two steps: the settings asset gives the name that the server uses,
 * and SharedAdState gives the value stored under that name. The default from the table applies
 * when the name is empty or no usable number is stored. The enum serves as the index into the
 * table, so a new value needs the same position in both.
 */
#include "services/ads/InterstitialSettings.h"

#include "services/ads/SharedAdState.h"

namespace KestrelEngine::Ads {
namespace {

struct PacingValue {
    const char* key;
    int defaultValue;
};

/// In the order of `InterstitialSettings::Pacing`.
constexpr PacingValue PacingValues[] = {
    {"InGameInterstitialIntervalKey", 240},       {"InGameInterstitialMinutesKey", 0},
    {"InGameInterstitialSecondsToFirstKey", 240}, {"LevelInterstitialAmountKey", 5},
    {"LevelInterstitialMinutesKey", 10},          {"StartInterstitialMinutesKey", 10},
    {"StartInterstitialSessionsKey", 25},         {"MaxInterstitialsPerSessionKey", 100},
};

} // namespace

std::vector<std::string> InterstitialSettings::GetKeys() const {
    std::vector<std::string> keys;
    for (const PacingValue& value : PacingValues)
        keys.emplace_back(value.key);
    return keys;
}

std::vector<std::string> InterstitialSettings::WebserviceSettingKeys() const {
    std::vector<std::string> names;
    // A name that is not set stays in the list as an empty string, which keeps the positions in
    // step with GetKeys.
    for (const PacingValue& value : PacingValues)
        names.push_back(GetSetting(value.key, ""));
    return names;
}

std::string InterstitialSettings::ServerName(Pacing pacing) const {
    return GetSetting(PacingValues[int(pacing)].key, "");
}

int InterstitialSettings::Value(Pacing pacing) const {
    const std::string name = ServerName(pacing);
    const int defaultValue = PacingValues[int(pacing)].defaultValue;
    return name.empty() ? defaultValue : SharedAdState::Instance().GetInt(name, defaultValue);
}

} // namespace KestrelEngine::Ads

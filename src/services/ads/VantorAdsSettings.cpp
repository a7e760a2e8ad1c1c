/*
 * Reads the weight as an integer, and falls back to 1 with a warning when the text does not parse.
 */
#include "services/ads/VantorAdsSettings.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace KestrelEngine::Ads {

int VantorAdsSettings::Weight() const {
    if (const auto weight = Strings::TryParseInt(GetSetting("Weight", "1")))
        return *weight;
    Log::Warning("Could not parse ad setting weight to int");
    return 1;
}

} // namespace KestrelEngine::Ads

#pragma once

#include "core/settings/SettingsObject.h"

namespace KestrelEngine::Ads {

/// For a video provider of the engine's own, which this game does not have.
class VantorAdsSettings : public SettingsObject<VantorAdsSettings> {
public:
    std::vector<std::string> GetKeys() const override { return {"AppId", "Weight"}; }

    std::string AppId() const { return GetSetting("AppId", ""); }
    int Weight() const;
};

} // namespace KestrelEngine::Ads

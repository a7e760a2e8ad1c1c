/*
 * The settings supply the tracking id, which the tracker's constructor passes on once. After that,
 * events flow through `Track` into the send methods, one for each kind of record.
 */
#pragma once

#include "core/services/Singleton.h"
#include "core/settings/SettingsObject.h"
#include "services/analytics/IGameEvent.h"

namespace KestrelEngine::Tracking {

class GoogleAnalyticsSettings : public SettingsObject<GoogleAnalyticsSettings> {
public:
    std::vector<std::string> GetKeys() const override { return {TrackingIdKey}; }
    std::string TrackingId() const { return GetSetting(TrackingIdKey, ""); }

    bool automaticActivityTracking = true;
    bool reportUncaughtExceptions = true;
    int dispatchPeriod = 30;

private:
    // Shared by `GetKeys` and `TrackingId`, so that the listed key and the one read cannot drift
    // apart.
    static constexpr char TrackingIdKey[] = "trackingId";
};

/// Sends views, events and purchases to the native analytics plug-in.
class GoogleAnalytics : public Singleton<GoogleAnalytics>, public ITracker {
public:
    GoogleAnalytics();

    void Track(const IGameEvent& gameEvent) override;

    void SendView(const GoogleView& view);
    void SendEvent(const GoogleEvent& event);
    void SendPurchase(const GoogleTransaction& transaction);
};

} // namespace KestrelEngine::Tracking

#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Component.h"
#include "platform/AndroidBridge.h"

#include <array>

namespace MTR {

/// The kinds of rewarded video.
enum class AndroidToolEnum { None, AddCur, AddGold };

/// The way to the distributor's channel SDK: advertisements, rewarded videos and its own pages.
class AndroidTool : public Component, public IBridgeMessageReceiver {
public:
    /// Give it an owner: the answer comes many frames later.
    using AdCallBack = Action<>;

    static constexpr char objName[] = "AndroidObj";
    static constexpr char gameVideo1[] = "GameVideo1";
    static constexpr char gameVideo2[] = "ChaPing";

    /// Created at first use, and kept across scenes.
    static AndroidTool& single();

    void OnCreate() override;
    void OnBridgeMessage(const std::string& method, const std::string& text) override;

    /// Asks for a rewarded video. The callback runs for every finished video of that kind until it is replaced.
    void CallAdEvent(AndroidToolEnum kind, AdCallBack callBack);
    void RemoveEvent(AndroidToolEnum kind, const AdCallBack& callBack);
    /// The SDK's answer: the number of the kind that was watched to its end.
    void AdSuccessCallBack(const std::string& message);

    /// A rewarded video.
    void Ad1Func(AndroidToolEnum kind);
    /// An interstitial; nothing comes back.
    void Ad2Func();
    /// Customer service.
    void KeFu() { LogAndCall("Kefu", "KeFu"); }
    void MoreGame() { LogAndCall("MoreGame", "MoreGame"); }
    void Hide() { LogAndCall("Hide", "Hide"); }
    void QuitGame() { LogAndCall("QuitGame", "QuitGame"); }

private:
    void LogAndCall(const std::string& line, const std::string& method, std::vector<BridgeValue> arguments = {});

    BridgeObject jo;
    std::array<AdCallBack, 3> actions;
};

} // namespace MTR

/*
 * Asks the Android activity for advertisements and brings its answer back to the game.
 * `CallAdEvent` stores one callback for each kind and then calls the activity; the reply comes in
 * as a bridge message whose text is the number of the kind, and runs that callback.
 */
#include "services/channel/AndroidTool.h"

#include "engine/base/Format.h"
#include "engine/base/Process.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"

namespace MTR {
namespace {

// Indexed by `AndroidToolEnum`, so the order must follow it.
constexpr const char* KindNames[] = {"None", "AddCur", "AddGold"};

struct TheTool {
    Ref<AndroidTool> _single;
};

} // namespace

AndroidTool& AndroidTool::single() {
    Ref<AndroidTool>& tool = Process::State<TheTool>()._single;
    if (!tool) {
        SceneObject& object = SceneObject::Create(objName);
        // A reply may arrive after a change of scene, so the object has to outlive it.
        object.KeepAcrossScenes();
        tool = object.AddComponent<AndroidTool>();
    }
    return *tool;
}

void AndroidTool::OnCreate() {
    jo = AndroidBridge::CurrentActivity();
}

void AndroidTool::OnBridgeMessage(const std::string& method, const std::string& text) {
    if (method == "AdSuccessCallBack")
        AdSuccessCallBack(text);
}

void AndroidTool::CallAdEvent(AndroidToolEnum kind, AdCallBack callBack) {
    // Stored before the call, so that even an immediate reply finds it. A second request of the
    // same kind replaces the first.
    actions.at(std::size_t(kind)) = std::move(callBack);
    Ad1Func(kind);
}

void AndroidTool::RemoveEvent(AndroidToolEnum kind, const AdCallBack& callBack) {
    // Clears only the caller's own callback; one that has since replaced it stays.
    if (AdCallBack& stored = actions.at(std::size_t(kind)); stored == callBack)
        stored = nullptr;
}

void AndroidTool::AdSuccessCallBack(const std::string& message) {
    // Text that is no integer becomes -1, which as an unsigned number is the largest there is, so
    // one comparison rejects it along with kinds that are too high. A callback never set and one
    // whose owner is gone both test as false, so the first is compared separately.
    const auto kind = std::size_t(Strings::TryParseInt(message).value_or(-1));
    if (kind >= actions.size())
        Log::Error("[AndroidTool] Not a kind of rewarded video: " + message);
    else if (actions[kind] == AdCallBack())
        Log::Error(Format("此委托没有数据{0}", KindNames[kind]));
    else if (!actions[kind])
        Log::Warning(Format("[AndroidTool] Whoever asked for the {0} video is gone.", KindNames[kind]));
    else
        actions[kind]();
}

void AndroidTool::Ad1Func(AndroidToolEnum kind) {
    LogAndCall(Format("视频广告{0}", KindNames[int(kind)]), gameVideo1, {ToText(kind)});
}

void AndroidTool::Ad2Func() {
    LogAndCall("插屏广告", gameVideo2);
}

void AndroidTool::LogAndCall(const std::string& line, const std::string& method, std::vector<BridgeValue> arguments) {
    Log::Info(line);
    AndroidBridge::Call(jo, method, std::move(arguments));
}

} // namespace MTR

/*
 * Sets up the device services for each test and sets them up again after a simulated restart. The
 * scripted game outlives the restart and is registered anew, so values a test has set on it stay.
 */
#include "ServicesFixture.h"

#include "app/services/ServiceSetup.h"
#include "core/scheduling/TimerManager.h"
#include "core/services/ServiceLocator.h"
#include "platform/AndroidBridge.h"

using namespace MTR;

namespace Testing {
namespace {

class MessageListener : public Component, public IBridgeMessageReceiver {
public:
    void OnBridgeMessage(const std::string& method, const std::string& text) override {
        messages.push_back(method + ":" + text);
    }

    Texts messages;
};

} // namespace

std::vector<std::any> ScriptedGame::GetProvidersOf(std::type_index type) {
    std::vector<std::any> matching;
    // Matches the exact type given to Provide, not derived types, and keeps the order of
    // registration.
    for (const auto& [kind, provider] : providers)
        if (kind == type)
            matching.push_back(provider);
    return matching;
}

void ServicesTest::Start() {
    ServiceSetup::BindPlatform();
    ServiceLocator::RegistorServiceObject<IGameInterface>(game);
    SceneObject::Create("Timers").AddComponent<TimerManager>();
    // Must be added again after every restart for TakeCalls to go on recording.
    AndroidBridge::Current().Called.Add([this](const BridgeCall& call) { calls.push_back(call.ToString()); });
}

void ServicesTest::Restart() {
    RestartProcess();
    Start();
}

Texts& ServicesTest::ListenForMessages() {
    // The reference points into the component and is valid only as long as that exists.
    return SceneObject::Create("Listener").AddComponent<MessageListener>().messages;
}

} // namespace Testing

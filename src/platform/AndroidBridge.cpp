/*
 * Looks up device calls by name in one table of functions and runs the match. The static `Call`
 * overloads pack their arguments into a `BridgeCall` and hand it to `Dispatch` on the process's
 * bridge, which announces it, finds the function and wraps its failures in `BridgeError`.
 * `SendMessage` goes the other way, from native side to scene, and does not touch the table.
 */
#include "platform/AndroidBridge.h"

#include "engine/base/Process.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"
#include "platform/desktop/StandIns.h"

namespace Vantor {
namespace {

struct DesktopBridge : AndroidBridge {
    // `members` belongs to the base class, so it already exists when the definitions are stored.
    DesktopBridge() { DefineStandIns(*this); }
};

std::string FullName(const std::string& className, const std::string& member) {
    return className + "." + member;
}

} // namespace

std::string BridgeCall::ToString() const {
    std::vector<std::string> texts;
    for (const BridgeValue& argument : arguments)
        texts.push_back(argument.ToString());
    return member + "(" + Strings::Join(", ", texts) + ")";
}

AndroidBridge& AndroidBridge::Current() {
    return Process::State<DesktopBridge>();
}

BridgeValue AndroidBridge::Call(const std::string& className, const std::string& member,
                                std::vector<BridgeValue> arguments) {
    return Current().Dispatch({className, member, std::move(arguments)});
}

// The lookup uses the object's class, so objects of one class share a definition; the identity
// tells them apart.
BridgeValue AndroidBridge::Call(const BridgeObject& object, const std::string& member,
                                std::vector<BridgeValue> arguments) {
    return Current().Dispatch({object.className, member, std::move(arguments), object.identity});
}

BridgeObject AndroidBridge::CurrentActivity() {
    return Call(PlayerClass, "currentActivity").As<BridgeObject>();
}

void AndroidBridge::SendMessage(const std::string& objectName, const std::string& method, const std::string& text) {
    if (const SceneObject* receiver = SceneObject::Find(objectName))
        receiver->Send(&IBridgeMessageReceiver::OnBridgeMessage, method, text);
}

void AndroidBridge::Define(const std::string& className, const std::string& member, Member implementation) {
    members.Set(FullName(className, member), std::move(implementation));
}

void AndroidBridge::Remove(const std::string& className, const std::string& member) {
    members.Remove(FullName(className, member));
}

// `Called` comes first, so listeners also hear of calls that then fail. The function is copied out
// of the table, so it may redefine or remove its own member while running.
BridgeValue AndroidBridge::Dispatch(const BridgeCall& call) {
    Called(call);
    const std::string name = FullName(call.className, call.member);
    const Member implementation = members.GetOr(name, nullptr);
    if (!implementation)
        throw BridgeError("No such method: " + name);
    try {
        return implementation(call);
    } catch (const std::exception& failure) {
        throw BridgeError(name + ": " + failure.what());
    }
}

} // namespace Vantor

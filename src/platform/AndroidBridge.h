#pragma once

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "platform/BridgeValue.h"

namespace Vantor {

/// One call of a method, or one read of a field.
struct BridgeCall {
    std::string className;
    std::string member;
    std::vector<BridgeValue> arguments;
    /// Of the object it is called on; empty for a static member.
    std::string identity;

    template <class T>
    T Argument(std::size_t index) const {
        return (index < arguments.size() ? arguments[index] : BridgeValue()).As<T>();
    }

    /// sendView("Tutorial")
    std::string ToString() const;
};

/// A component that the native side can send messages to.
class IBridgeMessageReceiver {
public:
    virtual ~IBridgeMessageReceiver() = default;
    /// It ignores a method that it does not have.
    virtual void OnBridgeMessage(const std::string& method, const std::string& text) = 0;
};

/// Reaches the device's classes and plug-ins by name. On the desktop they are answered by the stand-ins of
/// platform/desktop, which a test can watch, replace or break.
class AndroidBridge {
public:
    using Member = std::function<BridgeValue(const BridgeCall&)>;

    static constexpr char PlayerClass[] = "com.vantor.player.VantorPlayer";

    static AndroidBridge& Current();

    // These throw `BridgeError` for a member that is missing or fails. A field is read like a method without arguments.
    static BridgeValue Call(const std::string& className, const std::string& member,
                            std::vector<BridgeValue> arguments = {});
    static BridgeValue Call(const BridgeObject& object, const std::string& member,
                            std::vector<BridgeValue> arguments = {});
    static BridgeObject CurrentActivity();

    /// From the native side to the receivers on the named scene object, if there is one.
    static void SendMessage(const std::string& objectName, const std::string& method, const std::string& text);

    /// Replaces any earlier definition.
    void Define(const std::string& className, const std::string& member, Member implementation);
    /// Calls of it fail from now on.
    void Remove(const std::string& className, const std::string& member);

    /// Before each call is answered.
    Event<const BridgeCall&> Called;

private:
    BridgeValue Dispatch(const BridgeCall& call);

    OrderedMap<std::string, Member> members;
};

} // namespace Vantor

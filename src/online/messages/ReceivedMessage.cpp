/*
 * Turns a JSON value into a message. What has no id gives null, while a message that lacks another
 * required member throws.
 */
#include "online/messages/ReceivedMessage.h"

#include "engine/base/Math.h"
#include "online/request/StoredJson.h"

namespace Kestrel::Cloud {
namespace {

const Json& Required(const Json& message, const std::string& key) {
    if (!message.Contains(key))
        throw JsonError("The message has no " + key + ".");
    return message[key];
}

} // namespace

std::shared_ptr<IReceivedMessage> ReceivedMessage::FromJson(const Json& value) {
    if (!value.Contains("messageUuid"))
        return nullptr;
    const auto message = std::make_shared<ReceivedMessage>();
    message->messageUuid = value["messageUuid"].AsString();
    message->messageType = Required(value, "messageType").AsString("");
    message->fromAccountUuid = Required(value, "fromAccountUuid").AsString("");
    message->fromInstallUuid = Required(value, "fromInstallUuid").AsString("");
    // Read as a double and rounded, so 3.0 becomes 3.
    message->version = Math::RoundToInt(value["version"].AsDouble());
    // The member has to be there but may be null, which leaves the message without a dictionary.
    // Another kind, such as an array, throws.
    if (const Json& data = Required(value, "data"); data.IsObject())
        message->data = StoredJson::Read(data);
    else if (!data.IsNull())
        throw JsonError("The message's data is " + data.KindName() + ".");
    return message;
}

} // namespace Kestrel::Cloud

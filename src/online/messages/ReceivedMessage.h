#pragma once

#include "core/storage/StoredContainers.h"
#include "engine/base/DateTime.h"

namespace Vantor {
class Json;
}

namespace Kestrel::Cloud {

/// A message in the player's inbox.
class IReceivedMessage {
public:
    virtual ~IReceivedMessage() = default;

    virtual const std::string& MessageUuid() const = 0;
    virtual const std::string& FromInstallUuid() const = 0;
    virtual const std::string& FromAccountUuid() const = 0;
    /// The server takes an update only from whoever knows the current one.
    virtual int Version() const = 0;
    virtual const std::optional<StoredDictionary>& Data() const = 0;
    virtual const std::string& MessageType() const = 0;
    virtual DateTime CreatedAt() const = 0;
};

class ReceivedMessage : public IReceivedMessage {
public:
    /// Null unless it is an object with a "messageUuid". Throws `JsonError` when such an object is malformed.
    static std::shared_ptr<IReceivedMessage> FromJson(const Json& value);

    const std::string& MessageUuid() const override { return messageUuid; }
    const std::string& FromInstallUuid() const override { return fromInstallUuid; }
    const std::string& FromAccountUuid() const override { return fromAccountUuid; }
    int Version() const override { return version; }
    const std::optional<StoredDictionary>& Data() const override { return data; }
    const std::string& MessageType() const override { return messageType; }
    /// The server does not say.
    DateTime CreatedAt() const override { return DateTime::MinValue(); }

private:
    std::string messageUuid;
    std::string messageType;
    std::optional<StoredDictionary> data;
    std::string fromAccountUuid;
    std::string fromInstallUuid;
    int version = 0;
};

} // namespace Kestrel::Cloud

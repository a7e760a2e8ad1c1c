#pragma once

#include "core/storage/StoredValue.h"

namespace Kestrel::Cloud {

/// An outgoing message.
struct Message {
    static StoredDictionary ToJson(const Message& message) {
        return {{"messageType", message.MessageType}, {"data", message.Data}, {"toAccountUuid", message.ToAccountUuid}};
    }

    std::string ToAccountUuid;
    /// An inbox can be listed by it.
    std::string MessageType;
    /// Plain values only.
    StoredDictionary Data;
};

} // namespace Kestrel::Cloud

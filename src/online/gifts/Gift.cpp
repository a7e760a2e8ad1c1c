#include "online/gifts/Gift.h"

#include "online/request/CloudUtilities.h"

namespace Kestrel::Cloud {
namespace {

/// Not `GetLong`: that logs an exception, with which any sender could end the receiver's game.
std::int64_t ReadAmount(const StoredValue& amount) {
    try {
        return IDictionaryExtensions::Convert<std::int64_t>(amount);
    } catch (const std::exception& fault) {
        Log::Warning(std::string("A gift has an unreadable amount: ") + fault.what());
        return 0;
    }
}

} // namespace

StoredDictionary Gift::ToStorage() const {
    return {{"id", id}, {"senderName", senderName}, {"type", type}, {"amount", amount}};
}

void Gift::FromStorage(const StoredDictionary& dictionary) {
    id = IDictionaryExtensions::GetString(dictionary, "id", "");
    senderName = IDictionaryExtensions::GetString(dictionary, "senderName", "");
    type = IDictionaryExtensions::GetString(dictionary, "type", "");
    amount = ReadAmount(dictionary.Get("amount"));
}

} // namespace Kestrel::Cloud

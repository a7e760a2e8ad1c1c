#pragma once

#include "core/storage/IStorable.h"
#include "core/storage/StoredForward.h"
#include <memory>
#include <vector>

namespace Kestrel::Cloud {

/// What its type and amount are worth is up to whoever pays it out.
class IGift {
public:
    virtual ~IGift() = default;

    /// Chosen by the sender. A player claims each id once.
    virtual const std::string& GiftId() const = 0;
    virtual const std::string& SenderName() const = 0;
    virtual const std::string& Type() const = 0;
    virtual std::int64_t Amount() const = 0;
};

using GiftList = std::vector<std::shared_ptr<IGift>>;

/// Its stored form is also the data of a gift message.
class Gift : public IGift, public IStorable {
public:
    Gift() = default;
    Gift(std::string id, std::string senderName, std::string type, std::int64_t amount)
        : id(std::move(id)), senderName(std::move(senderName)), type(std::move(type)), amount(amount) {}

    const std::string& GiftId() const override { return id; }
    const std::string& SenderName() const override { return senderName; }
    const std::string& Type() const override { return type; }
    std::int64_t Amount() const override { return amount; }

    StoredDictionary ToStorage() const override;
    void FromStorage(const StoredDictionary& dictionary) override;

private:
    std::string id;
    std::string senderName;
    std::string type;
    std::int64_t amount = 0;
};

} // namespace Kestrel::Cloud

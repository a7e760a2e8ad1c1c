/*
 * Plain records share a base so that a tracker can ask for one kind at run time.
 * `IGameEvent::ConvertTo` makes an empty record, and the event's `Answer` compares its type with
 * the record on offer. A new kind therefore needs a default constructor and `ITrackingEvent` as
 * its base.
 */
#pragma once

#include "core/Namespaces.h"
#include "engine/base/Decimal.h"

// The records that trackers understand. An empty one serves as a probe for its kind.

namespace KestrelEngine::Tracking {

class ITrackingEvent {
public:
    // Being virtual, it makes the records polymorphic, which the `dynamic_cast` in `Answer` relies
    // on.
    virtual ~ITrackingEvent() = default;
};

struct GoogleView : ITrackingEvent {
    GoogleView() = default;
    explicit GoogleView(std::string screenName) : ScreenName(std::move(screenName)) {}

    std::string ScreenName;
};

struct GoogleEvent : ITrackingEvent {
    GoogleEvent() = default;
    GoogleEvent(std::string category, std::string action, std::string label, std::int64_t value)
        : Category(std::move(category)), Action(std::move(action)), Label(std::move(label)), Value(value) {}

    std::string Category;
    std::string Action;
    std::string Label;
    // Holds 64 bits because figures such as the hourly profit of `LevelUp` are that wide.
    std::int64_t Value = 0;
};

struct GoogleTransaction : ITrackingEvent {
    GoogleTransaction() = default;
    // Four of the arguments are strings, so a swapped pair would still compile.
    GoogleTransaction(std::string orderId, std::string productId, double euros, std::string name, std::string category)
        : OrderId(std::move(orderId)), ProductId(std::move(productId)), Euros(euros), Name(std::move(name)),
          Category(std::move(category)) {}

    std::string OrderId;
    std::string ProductId;
    double Euros = 0;
    std::string Name;
    std::string Category;
};

struct GoogleConversion : ITrackingEvent {
    GoogleConversion() = default;
    GoogleConversion(std::string conversionId, std::string label, std::string value, bool isRepeatable)
        : ConversionId(std::move(conversionId)), Label(std::move(label)), Value(std::move(value)),
          IsRepeatable(isRepeatable) {}

    // Their ids and labels are the settings under "conversions".
    static GoogleConversion PurchaseConversion(double euroValue);
    static GoogleConversion DownloadConversion();

    std::string ConversionId;
    std::string Label;
    // Text, not a number: a purchase puts a formatted amount here, a download "1".
    std::string Value;
    // True for purchases and for `CorvidServerEvent`, false for downloads.
    bool IsRepeatable = false;
};

} // namespace KestrelEngine::Tracking

namespace MTR {

struct AdWordsConversion : ITrackingEvent {
    AdWordsConversion() = default;
    explicit AdWordsConversion(Decimal euroValue) : EuroValue(euroValue) {}

    // Stays a `Decimal` until `AdWords` writes it out as text.
    Decimal EuroValue;
};

} // namespace MTR

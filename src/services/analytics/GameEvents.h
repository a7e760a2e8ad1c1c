/*
 * These events hold their facts from construction on and offer them to trackers through `Convert`.
 * Screen views answer with a `GoogleView`, clicks and gold with a `GoogleEvent`, and server events
 * with a `GoogleConversion`.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "services/analytics/IGameEvent.h"

// The library's events. Those that describe the city are in CityEvents.h.

namespace KestrelEngine::Tracking {

class ScreenView : public IGameEvent {
public:
    explicit ScreenView(std::string screenName) : ScreenName(std::move(screenName)) {}
    TrackingRecord Convert(const ITrackingEvent& kind) const override;

    // Being const, the fields allow an event to be copied but not assigned.
    const std::string ScreenName;
};

/// A click, stamped with the minutes played so far.
class TimedClick : public IGameEvent {
public:
    TimedClick(std::string action, std::string data);
    TrackingRecord Convert(const ITrackingEvent& kind) const override;

    const std::string Action;
    const std::string Data;
    // Minutes, read in the constructor, so a late conversion does not change them.
    const std::int64_t TimePlayed;
};

// Adds no record of its own: the type of sale reaches a tracker as part of `Data`.
class SaleNotificationClick : public TimedClick {
public:
    enum class SaleTypes { CashSale, GoldSale };

    explicit SaleNotificationClick(SaleTypes saleType);

    const SaleTypes SaleType;
};

/// What `MinGold` and `PlusGold` have in common.
class GoldEvent : public IGameEvent {
public:
    TrackingRecord Convert(const ITrackingEvent& kind) const override;

    const std::string Category;
    const std::string Action;
    // Passed on with the sign it was given; the category tells spending from earning.
    const int Amount;
    const std::string Data;

protected:
    // Protected, so that the category is fixed by a subclass.
    GoldEvent(std::string category, std::string action, int amount, std::string data)
        : Category(std::move(category)), Action(std::move(action)), Amount(amount), Data(std::move(data)) {}
};

/// Gold spent.
class MinGold : public GoldEvent {
public:
    MinGold(std::string action, int amount, std::string data)
        : GoldEvent("Gold min", std::move(action), amount, std::move(data)) {}
};

/// Gold earned.
class PlusGold : public GoldEvent {
public:
    PlusGold(std::string action, int amount, std::string data)
        : GoldEvent("Gold plus", std::move(action), amount, std::move(data)) {}
};

// Its type is the whole message: both conversions keep their empty answers.
class FirstRun : public IGameEvent {};

// Has no conversion either, so a tracker must recognise the event itself to read `Parameters`.
class TrackUser : public IGameEvent {
public:
    TrackUser(std::int64_t userId, const std::string& userKey);

    const OrderedMap<std::string, std::string> Parameters;
};

/// A conversion that the game's server relayed.
class CorvidServerEvent : public IGameEvent {
public:
    // The server supplies only the id and label; the value is fixed at "1.0" and the conversion is
    // marked as repeatable.
    CorvidServerEvent(std::string adwordsId, std::string adwordsLabel)
        : conversion(std::move(adwordsId), std::move(adwordsLabel), "1.0", true) {}
    TrackingRecord Convert(const ITrackingEvent& kind) const override { return Answer(kind, conversion); }

private:
    GoogleConversion conversion;
};

} // namespace KestrelEngine::Tracking

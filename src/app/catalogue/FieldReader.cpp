/*
 * Reads typed values out of one JSON object and throws a `StartupError` with the place and the
 * field when a value does not fit. The reads go through `Take`, which notes the name asked for,
 * and `RejectUnreadFields` later holds the object's fields against those notes.
 */
#include "app/catalogue/FieldReader.h"

#include "city/economy/CurrencyNames.h"
#include "engine/base/StartupError.h"

namespace MTR {

FieldReader::FieldReader(const Json& object, std::string place) : object(object), place(std::move(place)) {
    if (!object.IsObject())
        throw StartupError(this->place + " must be an object, not " + object.KindName());
}

void FieldReader::Require(const std::string& field) const {
    Check(object.Contains(field), field, "is missing");
}

void FieldReader::Read(const std::string& field, bool& target) {
    if (const Json* value = Take(field)) {
        Check(value->IsBool(), field, "must be true or false");
        target = value->AsBool();
    }
}

void FieldReader::Read(const std::string& field, int& target, int minimum) {
    if (const Json* value = Take(field)) {
        Check(value->IsInteger(), field, "must be a whole number");
        // Both bounds are checked in 64 bits before the value is narrowed: 3000000000 meets the
        // minimum but is refused as too large instead of wrapping round.
        Check(value->AsInt64() >= minimum, field, "must be at least " + std::to_string(minimum));
        Check(value->AsInt64() <= std::numeric_limits<int>::max(), field, "is too large");
        target = value->AsInt();
    }
}

void FieldReader::Read(const std::string& field, std::string& target) {
    if (const Json* value = Take(field)) {
        Check(value->IsString(), field, "must be a text");
        target = value->AsString();
    }
}

void FieldReader::Read(const std::string& field, Currencies& target) {
    const Json* value = Take(field);
    if (!value)
        return;
    // The nested reader keeps its own notes, so an unknown currency is refused under this field's
    // name.
    FieldReader amounts(*value, place + ": " + field);
    for (const char* currency : {CurrencyNames::Cash, CurrencyNames::Gold, CurrencyNames::XP}) {
        int amount = 0;
        amounts.Read(currency, amount);
        // Only currencies written in the file are set, so a price in cash does not gain a gold
        // value of 0.
        if (value->Contains(currency))
            target.SetValue(currency, amount);
    }
    amounts.RejectUnreadFields();
}

const Json::Array& FieldReader::ReadList(const std::string& field) {
    const Json* value = Take(field);
    // Unlike the other reads, a missing list is an error; an empty one is accepted.
    Check(value && value->IsArray(), field, "must be a list");
    return value->AsArray();
}

void FieldReader::Check(bool rule, const std::string& field, const std::string& complaint) const {
    if (!rule)
        Fail(field, complaint);
}

void FieldReader::RejectUnreadFields() const {
    for (const auto& [field, value] : object.AsObject())
        Check(taken.contains(field), field, "is not a field of this entry");
}

void FieldReader::Fail(const std::string& field, const std::string& complaint) const {
    throw StartupError(place + ": " + field + " " + complaint);
}

const Json* FieldReader::Take(const std::string& field) {
    // Noted even when the field is absent, which does no harm, as only fields present in the
    // object are looked up later.
    taken.insert(field);
    return object.AsObject().Find(field);
}

} // namespace MTR

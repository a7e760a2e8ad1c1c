#pragma once

#include "core/economy/Currencies.h"
#include "engine/base/Json.h"

#include <limits>
#include <set>
#include <span>

namespace MTR {

/// Reads the fields of one object of a content file. Anything wrong is a `StartupError` that names the file, the entry
/// and the field. A field that is left out leaves its target alone.
class FieldReader {
public:
    template <class Value>
    struct Choice {
        std::string_view name;
        Value value;
    };

    static constexpr int AnyNumber = std::numeric_limits<int>::min();

    /// `place` is the file and the entry: "catalogue.json: cottage".
    FieldReader(const Json& object, std::string place);

    void Require(const std::string& field) const;
    void Read(const std::string& field, bool& target);
    void Read(const std::string& field, int& target, int minimum = 0);
    void Read(const std::string& field, std::string& target);
    /// Whole amounts of cash, gold and XP, none negative.
    void Read(const std::string& field, Currencies& target);
    const Json::Array& ReadList(const std::string& field);

    template <class Value>
    void Read(const std::string& field, Value& target, std::type_identity_t<std::span<const Choice<Value>>> choices) {
        if (!object.Contains(field))
            return;
        std::string name;
        Read(field, name);
        for (const auto& choice : choices) {
            if (choice.name == name) {
                target = choice.value;
                return;
            }
        }
        Fail(field, "cannot be \"" + name + "\"");
    }

    /// Fails unless the rule holds. `complaint` goes on from the field's name: "must be even".
    void Check(bool rule, const std::string& field, const std::string& complaint) const;
    /// A field that nobody has read is misspelt, or does not belong to this kind of entry.
    void RejectUnreadFields() const;

private:
    [[noreturn]] void Fail(const std::string& field, const std::string& complaint) const;
    /// Null when the field is left out.
    const Json* Take(const std::string& field);

    const Json& object;
    std::string place;
    std::set<std::string> taken;
};

} // namespace MTR

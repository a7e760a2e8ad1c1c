#pragma once

#include "engine/base/Decimal.h"
#include "engine/base/OrderedMap.h"

#include <variant>

namespace Vantor {

/// Malformed JSON, or a value of another kind than was asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value, copied by value. Objects keep the order of their members.
///
///     const Json body = Json::Object{{"name", name}, {"scores", Json::Array{1, 2}}};
///     for (const Json& score : body["scores"].AsArray()) ...
class Json {
public:
    using Array = std::vector<Json>;
    using Object = OrderedMap<std::string, Json>;

    /// Deeper nesting is refused, so that an answer cannot overflow the stack.
    static constexpr int MaxDepth = 64;

    Json() = default;
    Json(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    Json(Bool flag) : value(flag) {}
    template <class Integer>
    requires(std::integral<Integer> && !std::same_as<Integer, bool>) Json(Integer number)
        : value(std::int64_t(number)) {}
    Json(double number) : value(number) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(Array items);
    Json(Object members);

    /// Throws `JsonError`, saying where.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Without any white space.
    std::string ToString() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    /// Written without a fraction or exponent, and within 64 bits.
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }
    /// "null", "a boolean", "a number", "a text", "a list" or "an object".
    std::string KindName() const;

    // Each throws `JsonError` for a value of another kind; the integer forms also for a fraction or an overflow.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    Decimal AsDecimal() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    // The same, but null (and so a missing member) gives the fallback.
    bool AsBool(bool fallback) const { return IsNull() ? fallback : AsBool(); }
    int AsInt(int fallback) const { return IsNull() ? fallback : AsInt(); }
    float AsFloat(float fallback) const { return IsNull() ? fallback : AsFloat(); }
    double AsDouble(double fallback) const { return IsNull() ? fallback : AsDouble(); }
    std::string AsString(const std::string& fallback) const { return IsNull() ? fallback : AsString(); }

    /// A null value when there is no such member or item, or this is no object or list.
    const Json& operator[](const std::string& key) const;
    const Json& operator[](std::size_t index) const;
    bool Contains(const std::string& key) const;

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Get(const char* wanted) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

} // namespace Vantor

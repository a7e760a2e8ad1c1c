#include "engine/base/Json.h"

#include "engine/base/Math.h"

#include <nlohmann/json.hpp>

namespace Vantor {
namespace {

const Json& Null() {
    static const Json null;
    return null;
}

/// Builds a value from the parser's events.
class Reader : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Add(nullptr); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(number_integer_t number) override { return Add(number); }
    bool number_unsigned(number_unsigned_t number) override {
        return Add(std::in_range<std::int64_t>(number) ? Json(number) : Json(double(number)));
    }
    bool number_float(number_float_t number, const string_t&) override { return Add(number); }
    bool string(string_t& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        open.back().key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Without the library's error code, and without the quoted input, which may be a secret.
        std::string_view message = error.what();
        message.remove_prefix(message.find("] ") + 2);
        throw JsonError(std::string(message.substr(0, message.find("; last read"))));
    }

    Json result;

private:
    struct Container {
        Json value;
        std::string key;
    };

    bool Open(Json container) {
        if (open.size() >= Json::MaxDepth)
            throw JsonError("nested too deeply");
        open.push_back({std::move(container)});
        return true;
    }

    bool Close() {
        Json finished = std::move(open.back().value);
        open.pop_back();
        return Add(std::move(finished));
    }

    bool Add(Json value) {
        if (open.empty())
            result = std::move(value);
        else if (open.back().value.IsArray())
            open.back().value.AsArray().push_back(std::move(value));
        else
            open.back().value.AsObject().Set(open.back().key, std::move(value));
        return true;
    }

    std::vector<Container> open;
};

std::string Write(const nlohmann::json& scalar) {
    return scalar.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

Json::Json(Array items) : value(std::move(items)) {}

Json::Json(Object members) : value(std::move(members)) {}

Json Json::Parse(std::string_view text) {
    Reader reader;
    nlohmann::json::sax_parse(text, &reader);
    return std::move(reader.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::ToString() const {
    std::string inner;
    if (IsArray()) {
        for (const Json& item : AsArray())
            inner += (inner.empty() ? "" : ",") + item.ToString();
        return "[" + inner + "]";
    }
    if (IsObject()) {
        for (const auto& [key, member] : AsObject())
            inner += (inner.empty() ? "" : ",") + Write(key) + ":" + member.ToString();
        return "{" + inner + "}";
    }
    if (IsNumber())
        return IsInteger() ? Write(AsInt64()) : Write(AsDouble());
    if (IsString())
        return Write(AsString());
    return IsBool() ? Write(AsBool()) : "null";
}

std::string Json::KindName() const {
    constexpr const char* Names[] = {"null", "a boolean", "a number", "a number", "a text", "a list", "an object"};
    return Names[value.index()];
}

template <class T>
const T& Json::Get(const char* wanted) const {
    if (const T* held = std::get_if<T>(&value))
        return *held;
    throw JsonError(std::string("expected ") + wanted + " but found " + KindName());
}

bool Json::AsBool() const {
    return Get<bool>("a boolean");
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number))
        throw JsonError(ToString() + " is out of range");
    return int(number);
}

std::int64_t Json::AsInt64() const {
    if (IsInteger())
        return std::get<std::int64_t>(value);
    const double number = AsDouble();
    if (number != std::trunc(number) || std::abs(number) >= 0x1p63)
        throw JsonError("expected a whole number but found " + ToString());
    return std::int64_t(number);
}

float Json::AsFloat() const {
    constexpr double Largest = std::numeric_limits<float>::max();
    return float(Math::Clamp(AsDouble(), -Largest, Largest));
}

double Json::AsDouble() const {
    return IsInteger() ? double(AsInt64()) : Get<double>("a number");
}

Decimal Json::AsDecimal() const {
    try {
        return IsInteger() ? Decimal(AsInt64()) : Decimal(AsDouble());
    } catch (const std::overflow_error&) {
        throw JsonError(ToString() + " is out of range");
    }
}

const std::string& Json::AsString() const {
    return Get<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Get<Array>("a list");
}

Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Object& Json::AsObject() const {
    return Get<Object>("an object");
}

Json::Object& Json::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Json& Json::operator[](const std::string& key) const {
    const Json* member = IsObject() ? AsObject().Find(key) : nullptr;
    return member ? *member : Null();
}

const Json& Json::operator[](std::size_t index) const {
    return IsArray() && index < AsArray().size() ? AsArray()[index] : Null();
}

bool Json::Contains(const std::string& key) const {
    return IsObject() && AsObject().Contains(key);
}

bool Json::operator==(const Json& other) const {
    return value == other.value;
}

} // namespace Vantor

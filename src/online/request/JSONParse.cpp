#include "online/request/JSONParse.h"

#include "engine/base/Math.h"

namespace Kestrel::Cloud::JSONParse {

int IntField(const Json& json, const std::string& key, int fallback) {
    return Math::ToInt(DoubleField(json, key, fallback));
}

std::int64_t LongField(const Json& json, const std::string& key, std::int64_t fallback) {
    return json[key].IsNumber() ? Math::ToInt64(json[key].AsDouble()) : fallback;
}

double DoubleField(const Json& json, const std::string& key, double fallback) {
    return json[key].IsNumber() ? json[key].AsDouble() : fallback;
}

std::string StringField(const Json& json, const std::string& key, const std::string& fallback) {
    return json[key].IsString() ? json[key].AsString() : fallback;
}

bool BoolField(const Json& json, const std::string& key, bool fallback) {
    return json[key].IsBool() ? json[key].AsBool() : fallback;
}

std::string KindName(const Json& json) {
    static constexpr std::pair<bool (Json::*)() const, const char*> Kinds[] = {
        {&Json::IsString, "String"}, {&Json::IsNumber, "Number"}, {&Json::IsObject, "Object"},
        {&Json::IsArray, "Array"},   {&Json::IsBool, "Boolean"},
    };
    for (const auto& [is, name] : Kinds)
        if ((json.*is)())
            return name;
    return "Null";
}

} // namespace Kestrel::Cloud::JSONParse

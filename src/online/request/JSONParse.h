#pragma once

#include "core/Namespaces.h"
#include "engine/base/Json.h"

/// Reads members of a server's JSON object. One that is missing or of another kind gives the fallback.
namespace Kestrel::Cloud::JSONParse {

/// The integer forms cut off a fraction and stop at their limits.
int IntField(const Json& json, const std::string& key, int fallback = 0);
std::int64_t LongField(const Json& json, const std::string& key, std::int64_t fallback = 0);
double DoubleField(const Json& json, const std::string& key, double fallback = 0);
std::string StringField(const Json& json, const std::string& key, const std::string& fallback = {});
bool BoolField(const Json& json, const std::string& key, bool fallback = false);

/// "String", "Number", "Object", "Array", "Boolean" or "Null", for log lines.
std::string KindName(const Json& json);

} // namespace Kestrel::Cloud::JSONParse

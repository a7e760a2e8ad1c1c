/*
 * Keeps the scheduled notifications as one JSON array. There is no copy in memory: `Add` reads the
 * whole list, appends to it and writes it back, and `Clear` deletes the file.
 */
#include "platform/desktop/NotificationFile.h"

#include "engine/base/Directories.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"

namespace Vantor::NotificationFile {
namespace {

std::string Path() {
    return Directories::Current().data + "/notifications.json";
}

// The keys and value kinds must match those in `FromJson`, or entries written here will not load.
Json ToJson(const Entry& entry) {
    return Json::Object{{"dueUtcTicks", entry.due.Ticks()},
                        {"title", entry.title},
                        {"text", entry.text},
                        {"sound", entry.sound},
                        {"badge", entry.badge}};
}

Entry FromJson(const Json& json) {
    return {DateTime().AddTicks(json["dueUtcTicks"].AsInt64()), json["title"].AsString(), json["text"].AsString(),
            json["sound"].AsBool(), json["badge"].AsInt()};
}

} // namespace

std::vector<Entry> Read() {
    try {
        // A file that is not there reads as an empty array, so the first `Add` needs no special
        // case.
        const Json stored = Json::Parse(Files::ReadText(Path()).value_or("[]"));
        std::vector<Entry> entries;
        for (const Json& item : stored.AsArray())
            entries.push_back(FromJson(item));
        return entries;
    } catch (const JsonError&) {
        // A `JsonError` from a single entry discards the whole list, including entries already
        // converted.
        return {};
    }
}

void Add(const Entry& entry) {
    Json::Array items;
    for (const Entry& earlier : Read())
        items.push_back(ToJson(earlier));
    items.push_back(ToJson(entry));
    Files::WriteSafely(Path(), Json(std::move(items)).ToString());
}

void Clear() {
    Files::Delete(Path());
}

} // namespace Vantor::NotificationFile

#pragma once

#include "engine/base/DateTime.h"

#include <vector>

/// The desktop shows no notifications; the scheduled ones are kept in "notifications.json" in the data directory.
namespace Vantor::NotificationFile {

struct Entry {
    /// UTC; stored as ticks.
    DateTime due;
    std::string title;
    std::string text;
    bool sound = false;
    int badge = 0;
};

/// In the order they were scheduled. A damaged file holds none.
std::vector<Entry> Read();
void Add(const Entry& entry);
void Clear();

} // namespace Vantor::NotificationFile

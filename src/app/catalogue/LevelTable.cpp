#include "app/catalogue/LevelTable.h"

#include "app/catalogue/FieldReader.h"

namespace MTR {
namespace {

constexpr int FewestLevels = 2;

} // namespace

LevelTable LevelTable::Parse(const Json& file) {
    FieldReader fields(file, "levels.json");
    LevelTable table;
    fields.Require("InitialBalance");
    fields.Read("InitialBalance", table.InitialBalance);
    fields.Require("BaseHappiness");
    fields.Read("BaseHappiness", table.BaseHappiness);
    fields.Read("BasePower", table.BasePower);
    int levelCount = 0;
    fields.Require("LevelCount");
    fields.Read("LevelCount", levelCount, FewestLevels);
    // The city state works out every threshold and reward itself; only the length of the table is content.
    table.Levels.resize(std::size_t(levelCount));
    fields.RejectUnreadFields();
    return table;
}

} // namespace MTR

#include "app/catalogue/LevelTable.h"

#include "app/catalogue/FieldReader.h"

namespace MTR {
namespace {

LevelDefinition ParseLevel(const Json& json, std::size_t level) {
    FieldReader fields(json, "levels.json: level " + std::to_string(level));
    int xp = 0;
    Currencies reward;
    fields.Read("XP", xp);
    fields.Read("Reward", reward);
    fields.RejectUnreadFields();
    return {xp, reward};
}

} // namespace

LevelTable LevelTable::Parse(const Json& file) {
    FieldReader fields(file, "levels.json");
    LevelTable table;
    fields.Require("InitialBalance");
    fields.Read("InitialBalance", table.InitialBalance);
    fields.Require("BaseHappiness");
    fields.Read("BaseHappiness", table.BaseHappiness);
    fields.Read("BasePower", table.BasePower);
    for (const Json& level : fields.ReadList("Levels"))
        table.Levels.push_back(ParseLevel(level, table.Levels.size() + 1));
    fields.Check(table.Levels.size() >= 2, "Levels", "must have at least two levels");
    fields.RejectUnreadFields();
    return table;
}

} // namespace MTR

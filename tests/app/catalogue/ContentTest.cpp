/*
 * Holds the shipped catalogue, level table, island and media to what the code and the balance of
 * the game depend on. Many tests read the loaded content and use EXPECT, so one run can report
 * several faults at once. The two loader tests instead change a field in a fresh copy of the JSON
 * and compare the StartupError that comes back. One test starts the game on the island, unlocks
 * its land and looks at the fixed objects. IsSold decides which entries the counts and the price
 * comparison see, so a change there shifts several tests.
 */
#include "app/catalogue/Catalogue.h"
#include "app/island/WayTemplates.h"
#include "city/land/MTRExpansions.h"
#include "city/state/MTRGameStats.h"
#include "engine/base/Resources.h"
#include "engine/base/StartupError.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "life/achievements/AchievementType.h"
#include "support/drive/GameTest.h"
#include "world/grid/GridTile.h"
#include "world/grid/IsometricGrid.h"
#include "world/grid/IsometricIsland.h"

#include <filesystem>
#include <set>

namespace MTR {
namespace {

using enum BuildingKind;
using Entry = CatalogueEntry;

// Kinds left out drop out of the counts and the price comparison. Apart from Scenery, their
// entries may then be neither movable nor destructible, which WhatTheCodeReliesOnIsThere checks.
constexpr BuildingKind SoldKinds[] = {Residential, Commercial, Community, Decoration, Power};

// The loader itself refuses content that the rules of the game cannot work with. These tests hold the shipped content
// to that, and to what makes it a game worth playing.
class ContentTest : public Testing::GameTest {
protected:
    // The name has to be in the catalogue, because the result of Find is dereferenced directly.
    static const Entry& Named(std::string_view name) { return *Catalogue::Get().Find(name); }
    static bool IsSold(const Entry& entry) { return std::ranges::count(SoldKinds, entry.kind) > 0; }
    // A price in both cash and gold counts as cash; one in gold alone does not.
    static bool ForCash(const Entry& entry) { return entry.initialPurchasePrice.ContainsPositive("Cash"); }

    // IsSold is asked first, so a predicate that just returns true counts the whole shop and not
    // the whole catalogue.
    static int CountSold(const std::function<bool(const Entry&)>& matches) {
        return int(std::ranges::count_if(Catalogue::Get().entries,
                                         [&](const Entry& entry) { return IsSold(entry) && matches(entry); }));
    }

    /// Each name with each ending.
    static void ExpectSprites(const std::string& group, const std::string& names, const std::string& endings = "") {
        // Names and endings are multiplied out: 16 vehicle names with 4 directions make 64
        // lookups. A missing sprite does not stop the loop, so one run lists them all.
        for (const std::string& name : Strings::Split(names, ' '))
            for (const std::string& ending : Strings::Split(endings, ' '))
                EXPECT_TRUE(Sprite::Find(group + "/" + name + ending)) << group << "/" << name << ending;
    }
};

TEST_F(ContentTest, TheShopIsVariedAndSomethingNewKeepsComing) {
    EXPECT_GE(CountSold([](auto&) { return true; }), 100);
    EXPECT_EQ(Catalogue::Get().levels.Levels.size(), 100u);
    EXPECT_GT(CountSold([](auto& e) { return !ForCash(e); }), 0);
    EXPECT_EQ(CountSold([](auto& e) { return e.behaviour == BuildingBehaviour::TrainStation; }), 1);
    for (int ground : {ElementType::Shore, ElementType::Water})
        EXPECT_GT(CountSold([&](auto& e) { return e.requiredGridType == ground; }), 0);
    // The product is compared, so 4 cells may be 2 by 2 or 4 by 1.
    for (int cells : {1, 2, 4, 9})
        EXPECT_GT(CountSold([&](auto& e) { return e.gridSizeU * e.gridSizeV == cells; }), 0);
    // A kind whose entries all cost gold alone, or all have a maxFacilities other than 0, fails
    // here.
    for (BuildingKind kind : SoldKinds)
        EXPECT_GT(CountSold([&](auto& e) { return e.kind == kind && ForCash(e) && e.maxFacilities == 0; }), 0);

    // lastWithNews starts at 1, so level 1 is taken to have news and level 2 is the first that
    // must bring some.
    for (int level = 2, lastWithNews = 1; level <= 100; ++level) {
        const auto isNew = [&](const Entry& e) { return e.unlockLevel == level; };
        // These two do not count as news, yet they do count towards the limit of two unlocks a
        // level.
        const auto seasonal = [](const Entry& e) {
            return e.name == "christmas_market" || e.name == "reindeer_ride_center";
        };
        if (CountSold([&](auto& e) { return isNew(e) && !seasonal(e); }) > 0)
            lastWithNews = level;
        EXPECT_LE(CountSold(isNew), 2) << level;
        // Up to level 30 each level needs news. Up to 90 two levels in a row may go without: after
        // news at 40, level 42 passes with a gap of 2 and 43 fails with 3. Beyond 90 the bound of
        // 100 cannot be exceeded, so news is optional.
        EXPECT_LE(level - lastWithNews, level <= 30 ? 0 : level <= 90 ? 2 : 100) << level;
    }
}

/// What a building gives the city: residents, cash an hour, power or happiness.
double WorthOf(const CatalogueEntry& entry) {
    // The unit differs from kind to kind, so two results compare only within one kind. The caller
    // skips pairs of unlike kinds for that reason.
    switch (entry.kind) {
    case Residential:
        return entry.maxPeopleBaseValue;
    case Commercial:
        // profitTime is in seconds: 50 cash every 300 seconds is 50 * 3600 / 300 = 600 an hour.
        // The conversion to double comes first, so no fraction is lost.
        return entry.baseProfitCurrencies.GetValue("Cash").ToDouble() * 3600 / entry.profitTime;
    case Power:
        return entry.basePowerProduction;
    default:
        return entry.baseHappinessValue;
    }
}

TEST_F(ContentTest, NoBuildingIsAPointlessBuy) {
    std::vector<const Entry*> forCash;
    // Entries with a behaviour of their own stay out, since WorthOf measures just the plain output
    // of a building.
    for (const Entry& entry : Catalogue::Get().entries)
        if (IsSold(entry) && ForCash(entry) && entry.behaviour == BuildingBehaviour::None)
            forCash.push_back(&entry);
    for (const Entry* later : forCash) {
        SCOPED_TRACE(later->name);
        const double price = later->initialPurchasePrice.GetValue("Cash").ToDouble();
        const double worth = WorthOf(*later), cells = later->gridSizeU * later->gridSizeV;
        EXPECT_GT(worth, 0);
        // A shop pays for itself within ten days of full staff.
        if (later->kind == Commercial) {
            // Price over hourly profit gives hours, and ten days are 240 of them. A shop that
            // earns 100 an hour may cost up to 24000.
            EXPECT_LE(price / worth, 240);
        }
        // Against each earlier one that costs no more, it is better value for money or for land, asks less power for
        // what it gives, or (a shop) keeps earning through a longer absence.
        for (const Entry* earlier : forCash) {
            // "Earlier" includes the same unlock level, so such a pair is met in both orders, and
            // the price check below then leaves it to the dearer of the two.
            if (earlier == later || earlier->kind != later->kind ||
                earlier->requiredGridType != later->requiredGridType || earlier->unlockLevel > later->unlockLevel)
                continue;
            const double earlierPrice = earlier->initialPurchasePrice.GetValue("Cash").ToDouble();
            // A lower price is reason enough to buy the later one. At equal prices both orders go
            // on, so each building needs an advantage over the other.
            if (earlierPrice > price)
                continue;
            const double earlierWorth = WorthOf(*earlier), earlierCells = earlier->gridSizeU * earlier->gridSizeV;
            // The comparisons are strict, so an exact twin fails. Power per worth is multiplied
            // out to avoid a division: 10 power for 50 against 6 for 20 gives 10 * 20 = 200 < 6 *
            // 50 = 300, which passes. Two buildings that need no power gain nothing from that
            // line, as 0 < 0 is false.
            const bool better = worth / price > earlierWorth / earlierPrice ||
                                worth / cells > earlierWorth / earlierCells ||
                                later->basePowerNeeded * earlierWorth < earlier->basePowerNeeded * worth ||
                                (later->kind == Commercial && later->profitTime > earlier->profitTime);
            EXPECT_TRUE(better) << "no better than " << earlier->name;
        }
    }
}

TEST_F(ContentTest, TheStartCoversTheTutorial) {
    Decimal cash;
    // Naming the type of the first pair is enough; the other braces take theirs from it.
    for (const auto& [name, kind] : {std::pair{"cottage", Residential},
                                     {"windmill", Power},
                                     {"flower_bed", Decoration},
                                     {"vegetable_farm", Commercial}}) {
        const Entry& entry = Named(name);
        EXPECT_TRUE(entry.kind == kind && entry.unlockLevel == 1 && ForCash(entry)) << name;
        EXPECT_LE(entry.constructionTime, 900) << "its speed-up has to cost one gold";
        // The sum of the four prices is the base for the check of the starting cash below.
        cash += entry.initialPurchasePrice.GetValue("Cash");
    }
    const Currencies& start = Catalogue::Get().levels.InitialBalance;
    // Four speed-ups in either currency, three rocks at level 1, and gold left for a warp.
    EXPECT_GE(start.GetValue("Cash"), cash + 4 * 750 + 3 * 3000);
    // Four speed-ups at one gold each leave 5 for the warp, so the start needs at least 9.
    EXPECT_GE(start.GetValue("Gold"), 4 + 5);

    EXPECT_GE(CountSold([](auto& e) { return e.kind == Commercial && e.unlockLevel <= 4; }), 3);
    EXPECT_GE(CountSold([](auto& e) { return e.unlockLevel <= 4 && e.profitTime > 300; }), 1);
}

TEST_F(ContentTest, WhatTheCodeReliesOnIsThere) {
    // ASSERT ends the test at the first missing name, before the lines below dereference
    // world_bank.
    for (const char* name :
         {"fire_department", "2_fire_department", "hospital", "hospital_2", "police_station", "police_station_2",
          "school", "school_2", "highschool", "university", "world_bank", "christmas_market", "reindeer_ride_center"})
        ASSERT_TRUE(Catalogue::Get().Find(name)) << name;
    // The position in the list matters and not just the name: Road is 0, Walkway 1 and River 2. A
    // reordered file fails here even with the same templates.
    for (int way = 0; const char* name : {"Road", "Walkway", "River"})
        EXPECT_EQ(WayTemplates::Get().plain.at(way++).Name(), name);
    EXPECT_EQ(Named("world_bank").behaviour, BuildingBehaviour::WorldBank);
    EXPECT_GE(Named("world_bank").maximumLevel, 5);
    // Taking the smaller of the two makes both reach level 6.
    EXPECT_GE(std::min(Named("trading_center").maximumLevel, Named("exchange_office").maximumLevel), 6);

    for (const Entry& entry : Catalogue::Get().entries) {
        SCOPED_TRACE(entry.name);
        // A stringReference replaces the name as the key of the text, so several entries can share
        // one text.
        EXPECT_TRUE(Localization::Exists(entry.stringReference.empty() ? entry.name : entry.stringReference));
        // In other words, an entry that checks for a road has to stand on land.
        EXPECT_TRUE(entry.requiredGridType == ElementType::Land || !entry.checkForRoad);
        // Scenery has to fit a single cell. The other kinds that are not sold must stay where they
        // are, so neither flag may be set on them.
        if (entry.kind == BuildingKind::Scenery)
            EXPECT_EQ(entry.gridSizeU * entry.gridSizeV, 1);
        else
            EXPECT_TRUE(IsSold(entry) || !(entry.movable || entry.destructible));
    }
}

TEST_F(ContentTest, TheLoaderNamesTheEntryAndFieldAtFault) {
    // Each row puts one value into one field of a named entry and gives the start of the expected
    // message. Where the name itself is replaced, the message carries the new one. The bungalow
    // renamed to Cottage shows that names clash even if they differ in case.
    const struct {
        std::string entry, field;
        Json value;
        std::string error;
    } cases[] = {
        {"cottage", "gridSizeU", 0, "cottage: gridSizeU must be at least 1"},
        {"cottage", "demolishTime", "soon", "cottage: demolishTime must be a whole number"},
        {"cottage", "profitTime", 60, "cottage: profitTime is not a field of this entry"},
        {"cottage", "activatable", true, "cottage: activatable is not a field of this entry"},
        {"cottage", "kind", "castle", "cottage: kind cannot be \"castle\""},
        {"cottage", "constructionXP", Json::Object{{"Xp", 1}}, "cottage: constructionXP: Xp is not a field"},
        {"cottage", "requiredGridType", "Shore", "cottage: requiredGridType cannot be Shore for a single cell"},
        {"cottage", "name", "igloo", "igloo: name has no picture building/igloo"},
        {"cottage", "name", "!cottage", "!cottage: name cannot start with"},
        {"cottage", "name", "", "buildings entry 1: name is missing"},
        {"bungalow", "name", "Cottage", "Cottage: name is used twice"},
        {"windmill", "basePowerProduction", 9, "windmill: basePowerProduction must be at least 10"},
        {"windmill", "basePowerNeeded", 1, "windmill: basePowerNeeded is not a field"},
        {"bakery", "baseProfitCurrencies", Json::Object{{"Cash", 5}},
         "bakery: baseProfitCurrencies must have cash and"},
        {"train_station", "initialPurchasePrice", Json::Object{{"Gold", 5}},
         "train_station: maxFacilities is only for"},
        {"train_station", "gridSizeV", 2, "train_station: gridSizeV must equal gridSizeU"},
        {"hydro_station", "maximumLevel", 2, "hydro_station: maximumLevel must be at most 1"},
        {"trading_center", "baseHappinessValue", 5, "trading_center: baseHappinessValue is not a field"},
    };
    for (const auto& broken : cases) {
        // The file is read anew for each row, so that the damage of one row cannot cause the error
        // of the next.
        Json file = Resources::RequireJson("catalogue.json");
        // The rows do not say which list holds an entry, so all lists are searched by name.
        for (auto& [list, entries] : file.AsObject())
            for (Json& entry : entries.AsArray())
                if (entry["name"].AsString() == broken.entry)
                    entry.AsObject().Set(broken.field, broken.value);
        // Stays empty if Parse accepts the file, and the comparison below then fails.
        std::string error;
        try {
            // The level file is passed unchanged, so the error has to come from the catalogue.
            Catalogue::Parse(file, Resources::RequireJson("levels.json"));
        } catch (const StartupError& failure) {
            error = failure.what();
        }
        // Just the beginning has to match, so the loader may add detail after it.
        EXPECT_TRUE(error.starts_with("catalogue.json: " + broken.error)) << broken.error << " but: " << error;
    }
}

TEST_F(ContentTest, TheLevelFileHoldsOnlyWhatTheGameReads) {
    // Thresholds and rewards are worked out by the city state, so a file that lists them would mislead.
    const std::pair<std::string, Json> cases[] = {
        {"Levels is not a field", Json::Array{Json::Object{{"XP", 0}}, Json::Object{{"XP", 200}}}},
        {"LevelCount must be at least 2", 1},
        {"LevelCount must be a whole number", "many"},
    };
    for (const auto& [error, value] : cases) {
        Json file = Resources::RequireJson("levels.json");
        // The first word of the message doubles as the field to set: "LevelCount must be at least
        // 2" has its first space at 10, which leaves "LevelCount".
        file.AsObject().Set(error.substr(0, error.find(' ')), value);
        std::string said;
        try {
            LevelTable::Parse(file);
        } catch (const StartupError& failure) {
            said = failure.what();
        }
        EXPECT_TRUE(said.starts_with("levels.json: " + error)) << error << " but: " << said;
    }
}

TEST_F(ContentTest, AllOfTheIslandCanBeBoughtAndItsFixedObjectsStandRight) {
    // Has to come first, as the expansions and the grid are reached through the running game's
    // state.
    StartOnIsland();
    MTRExpansions& land = *MTRGameStats::Instance()->expansions;
    IsometricGrid& grid = *MTRGameStats::Instance()->island->grid();
    EXPECT_EQ(grid.Size(), GridSize(100, 100));
    EXPECT_EQ(land.Blocks().size(), 100u);
    // Of the 100 * 100 = 10000 cells, at least 60 in a hundred have to be land.
    EXPECT_GE(std::ranges::count(grid.Elements(), int(ElementType::Land), &GridElement::Type), 6000);
    EXPECT_TRUE(std::ranges::all_of(grid.Elements(), &GridElement::IsFullyVisible));
    // The anchors of the trading_center and the exchange_office in the table below. Both must lie
    // on land still to be bought, so this has to run before the blocks are unlocked.
    for (GridIndex cell : {GridIndex(42, 49), {52, 69}}) {
        EXPECT_FALSE(land.IsUnlockedAt(cell));
        EXPECT_EQ(grid.Item(cell.Step(Direction::East)).Type(), ElementType::Land) << "room for a road";
    }

    // A sign that found its cell taken would log an error.
    while (land.HaveExpansionsLeft())
        for (ExpansionBlock* block : land.Blocks())
            land.UnlockBlock(*block, Currencies::Zero());
    // A block may stay locked only if it has no elements available.
    for (const ExpansionBlock* block : land.Blocks())
        EXPECT_TRUE(block->Unlocked() || block->AvailableElements() == 0) << block->ToString();

    const std::pair<GridIndex, std::string> fixed[] = {
        {{21, 58}, "Bridge"},        {{21, 65}, "Bridge"}, {{21, 73}, "Bridge"},         {{21, 62}, "hydro_station"},
        {{21, 71}, "hydro_station"}, {{19, 35}, "dam"},    {{42, 49}, "trading_center"}, {{52, 69}, "exchange_office"}};
    for (const auto& [anchor, name] : fixed) {
        const GridTile* tile = grid.TileAt(anchor);
        // ASSERT, because the tile is dereferenced in the loop that follows.
        ASSERT_TRUE(tile && tile->Object().name == name) << name;
        // The whole footprint is checked, not just the anchor. Column 21 splits the table: the
        // objects at 42 and 52 stand on land, those at 19 and 21 on water or shore.
        for (GridIndex cell : tile->footprint())
            EXPECT_TRUE(anchor.u > 21 ? grid.Item(cell).Type() == ElementType::Land
                                      : grid.Item(cell).Type() == ElementType::Water ||
                                            grid.Item(cell).Type() == ElementType::Shore)
                << name << cell.ToString();
    }
}

TEST_F(ContentTest, EveryPictureAndSoundIsThereWithinTheBudget) {
    // Those of buildings, sites and ways are checked as they load.
    EXPECT_EQ(WayTemplates::Get().plain.size(), 4u);
    EXPECT_EQ(WayTemplates::Get().crossings.size(), 6u);
    ExpectSprites("building", "buy_sign");
    ExpectSprites("landscape", "chest");
    ExpectSprites("vehicle",
                  "car_1 car_2 taxi ambulance police_car fire_truck santa_car pedestrian_1 pedestrian_2 boat_1 boat_2 "
                  "locomotive wagon_1 last_wagon xmas_locomotive xmas_wagon_1",
                  "_north _east _south _west");
    ExpectSprites("vehicle", "santa_craft");
    ExpectSprites("tile", "profit low_profit gold_profit no_employees low_power missing_road missing_rails upgrading "
                          "demolish activate exchange_idle moving_arrow");
    ExpectSprites("tile", "level_", "0 1 2 3 4 5 6 7 8 9 10");
    ExpectSprites("pling", "Cash_Green Cash_Red XP Smiley Gift Gold");
    ExpectSprites("balloon", "Gift Smile Walk Boat Car Upgrade Community Residential Unemployed FiredepartmentWanted "
                             "HospitalWanted PoliceWanted Education Cash XP GoldSale CashSale ExpansionsSale");
    // The file name comes from KeyOf, so a new achievement type needs an icon named after its key.
    for (int type = 0; type < int(AchievementTypeCount); ++type)
        ExpectSprites("icon", "achievement_" + std::string(KeyOf(AchievementType(type))));
    ExpectSprites("icon", "icon icon_large thumbsup option_upgrade option_demolish reward_speedups cash gold xp shop");
    ExpectSprites("icon", "lang_",
                  "en de fr ru it pt_pt pt_br es_es es_la tr nl no sv da ja zh_cn zh_tw th ko ar fa tl id ms pl vn");
    ExpectSprites("skin", "panel button_green button_red");

    // These are looked up as separate files by path and not as sprites.
    for (const std::string picture : {"logo", "splash", "loading", "icon"})
        EXPECT_TRUE(Resources::Find("pictures/" + picture + ".png")) << picture;
    for (const std::string sound :
         {"music", "construct", "demolish", "speedup", "upgrade", "pling", "achievement", "level_up", "applause"})
        EXPECT_TRUE(Resources::Find("sounds/" + sound + ".ogg")) << sound;

    std::uintmax_t bytes = 0;
    // Content outside these four folders, such as catalogue.json, does not count towards the
    // budget.
    for (const char* folder : {"atlases", "island", "pictures", "sounds"})
        for (const std::string& file : Resources::List(folder))
            bytes += std::filesystem::file_size(Resources::RequirePath(file));
    // A decimal limit, about 23.8 MiB, and the total has to stay below it.
    EXPECT_LT(bytes, 25'000'000u);
}

} // namespace
} // namespace MTR

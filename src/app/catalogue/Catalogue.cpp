/*
 * Parses the two content files into one `Catalogue` and stops with a `StartupError` at the first
 * rule that is broken. `EntryParser` walks one list at a time and reads each entry through a
 * `FieldReader`: name and kind first, then placement, then what the kind adds. That order matters,
 * because later checks use values read earlier, such as the grid size and the levels. Fields that
 * nobody asked for are refused at the end of each entry, so a misspelt or misplaced field cannot
 * pass unnoticed.
 */
#include "app/catalogue/Catalogue.h"

#include "app/catalogue/FieldReader.h"
#include "city/economy/CurrencyNames.h"
#include "engine/base/Process.h"
#include "engine/base/Resources.h"
#include "engine/base/StartupError.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "world/grid/ElementType.h"

namespace MTR {
namespace {

using enum BuildingKind;
using KindChoice = FieldReader::Choice<BuildingKind>;

// This table does two jobs: it lists the kinds allowed under "buildings", and `IsSold` searches
// it. A kind added here must therefore also carry an unlock level and a price.
constexpr KindChoice ShopKinds[] = {{"residential", Residential},
                                    {"commercial", Commercial},
                                    {"community", Community},
                                    {"decoration", Decoration},
                                    {"power", Power}};
// `Catalogue::Parse` demands exactly one entry for each kind in this table, so a new row needs an
// entry in the file too.
constexpr KindChoice SpecialKinds[] = {
    {"hydroStation", HydroStation}, {"dam", Dam}, {"tradingCenter", TradingCenter}, {"exchangeOffice", ExchangeOffice}};
constexpr KindChoice SceneryKinds[] = {{"scenery", BuildingKind::Scenery}};

constexpr FieldReader::Choice<BuildingBehaviour> Behaviours[] = {{"trainStation", BuildingBehaviour::TrainStation},
                                                                 {"worldBank", BuildingBehaviour::WorldBank}};
constexpr FieldReader::Choice<int> Grounds[] = {{"Water", int(ElementType::Water)},
                                                {"Shore", int(ElementType::Shore)},
                                                {"Beach", int(ElementType::Beach)},
                                                {"Land", int(ElementType::Land)}};

/// With less, an upgrade would add no power.
constexpr int LeastPowerProduction = 10;

bool IsSold(BuildingKind kind) {
    return std::ranges::any_of(ShopKinds, [kind](const KindChoice& choice) { return choice.value == kind; });
}

// `Read` by itself accepts a missing field and leaves the target alone; `Require` makes the field
// compulsory. With the usual minimum of 1, a written 0 is refused as well.
void RequireNumber(FieldReader& fields, const std::string& field, int& target, int minimum = 1) {
    fields.Require(field);
    fields.Read(field, target, minimum);
}

void ReadPlacement(FieldReader& fields, CatalogueEntry& entry) {
    RequireNumber(fields, "gridSizeU", entry.gridSizeU);
    RequireNumber(fields, "gridSizeV", entry.gridSizeV);
    // Land is what an entry gets when it names no ground. It has to be set before the read, which
    // overwrites it only if the field is there.
    entry.requiredGridType = int(ElementType::Land);
    fields.Read("requiredGridType", entry.requiredGridType, Grounds);
    // A shore building of 1 by 2 passes, one of 1 by 1 does not.
    fields.Check(entry.requiredGridType != int(ElementType::Shore) || entry.gridSizeU > 1 || entry.gridSizeV > 1,
                 "requiredGridType", "cannot be Shore for a single cell");
    fields.Read("canMirror", entry.canMirror);
    fields.Read("canHide", entry.canHide);
    fields.Read("movable", entry.movable);
    fields.Read("destructible", entry.destructible);
    fields.Read("checkForRoad", entry.checkForRoad);
    fields.Read("demolishTime", entry.demolishTime);
}

void ReadOffer(FieldReader& fields, CatalogueEntry& entry) {
    RequireNumber(fields, "unlockLevel", entry.unlockLevel);
    fields.Read("buildMenuOrdering", entry.buildMenuOrdering);
    fields.Read("initialPurchasePrice", entry.initialPurchasePrice);
    const bool forGold = entry.initialPurchasePrice.ContainsPositive(CurrencyNames::Gold);
    // A price of 500 cash passes. One of 500 cash and 5 gold fails on the count, and a price of 0
    // cash or no price at all fails because nothing in it is positive.
    fields.Check(entry.initialPurchasePrice.Values().size() == 1 &&
                     (forGold || entry.initialPurchasePrice.ContainsPositive(CurrencyNames::Cash)),
                 "initialPurchasePrice", "must be either cash or gold");
    fields.Read("maxFacilities", entry.maxFacilities);
    fields.Check(!forGold || entry.maxFacilities == 0, "maxFacilities", "is only for buildings sold for cash");
    fields.Read("constructionTime", entry.constructionTime);
    fields.Read("constructionXP", entry.constructionXP);
    fields.Read("baseHappinessValue", entry.baseHappinessValue, FieldReader::AnyNumber);
    // A power building that states this field is refused later, as the field then counts as
    // unread.
    if (entry.kind != Power)
        fields.Read("basePowerNeeded", entry.basePowerNeeded);
}

void ReadLevels(FieldReader& fields, CatalogueEntry& entry) {
    fields.Read("initialLevel", entry.initialLevel);
    // The initial level is the minimum here, so it is read first: with an `initialLevel` of 3, a
    // `maximumLevel` of 2 is refused.
    fields.Read("maximumLevel", entry.maximumLevel, entry.initialLevel);
}

void ReadShop(FieldReader& fields, CatalogueEntry& entry) {
    fields.Read("behaviour", entry.behaviour, Behaviours);
    fields.Check(entry.behaviour != BuildingBehaviour::TrainStation || entry.gridSizeU == entry.gridSizeV, "gridSizeV",
                 "must equal gridSizeU for a station");
    RequireNumber(fields, "maxEmployeesBaseValue", entry.maxEmployeesBaseValue);
    RequireNumber(fields, "profitTime", entry.profitTime);
    fields.Read("baseProfitCurrencies", entry.baseProfitCurrencies);
    fields.Check(entry.baseProfitCurrencies.ContainsPositive(CurrencyNames::Cash) &&
                     entry.baseProfitCurrencies.ContainsPositive(CurrencyNames::XP),
                 "baseProfitCurrencies", "must have cash and XP");
}

void ReadHydroStation(FieldReader& fields, CatalogueEntry& entry) {
    // An entry that leaves `maximumLevel` out still has the default of 10 and fails here, so a
    // hydro station has to state it.
    fields.Check(entry.maximumLevel <= 1, "maximumLevel", "must be at most 1");
    fields.Read("activationCost", entry.activationCost);
    fields.Read("activationTime", entry.activationTime);
    fields.Read("needsLand", entry.needsLand);
    RequireNumber(fields, "activatedPowerProduction", entry.activatedPowerProduction);
}

// The first branch covers everything sold, the second the specials that have levels. Dam and
// scenery take neither and add nothing below either, so any field beyond name, kind, text
// reference and placement is refused for them.
void ReadWhatTheKindAdds(FieldReader& fields, CatalogueEntry& entry) {
    if (IsSold(entry.kind)) {
        ReadOffer(fields, entry);
        ReadLevels(fields, entry);
    } else if (entry.kind != Dam && entry.kind != BuildingKind::Scenery) {
        ReadLevels(fields, entry);
        fields.Read("activatable", entry.activatable);
        // The default is false, so these specials must say true in the file; leaving the field out
        // fails too.
        fields.Check(entry.activatable, "activatable", "must be true");
    }

    if (entry.kind == Residential)
        RequireNumber(fields, "maxPeopleBaseValue", entry.maxPeopleBaseValue);
    else if (entry.kind == Commercial)
        ReadShop(fields, entry);
    else if (entry.kind == Power)
        RequireNumber(fields, "basePowerProduction", entry.basePowerProduction, LeastPowerProduction);
    else if (entry.kind == HydroStation)
        ReadHydroStation(fields, entry);
}

/// Parses the file's lists, whose names have to be unique together.
class EntryParser {
public:
    explicit EntryParser(const Json& file) : lists(file, "catalogue.json") {}

    void ParseBuildings(const std::string& list, std::span<const KindChoice> kinds, std::vector<CatalogueEntry>& out) {
        int position = 0;
        for (const Json& json : lists.ReadList(list)) {
            FieldReader fields(json, PlaceOf(json, list, ++position));
            // The reference is good for this round only: the next `emplace_back` may move the
            // vector's entries. Nothing called below may add to `out`.
            CatalogueEntry& entry = out.emplace_back();
            entry.name = ClaimName(fields);
            fields.Require("kind");
            fields.Read("kind", entry.kind, kinds);
            fields.Read("stringReference", entry.stringReference);
            ReadPlacement(fields, entry);
            ReadWhatTheKindAdds(fields, entry);
            // This compares the entry with the fields asked for so far, so it has to come after
            // the last read. A read added below it would have its field refused.
            fields.RejectUnreadFields();
            fields.Check(bool(Sprite::Find(entry.SpriteName())), "name", "has no picture " + entry.SpriteName());
            // A building that is up at once never shows a site, so it needs no picture for one.
            // Any other needs the picture for its size.
            fields.Check(entry.constructionTime == 0 || Sprite::Find(entry.SiteSpriteName()), "gridSizeU",
                         "and gridSizeV have no picture " + entry.SiteSpriteName());
        }
    }

    /// The ways' other fields are read with their templates.
    void ClaimNames(const std::string& list) {
        int position = 0;
        for (const Json& json : lists.ReadList(list)) {
            FieldReader fields(json, PlaceOf(json, list, ++position));
            // The returned name is not needed; the call is made for its checks and to keep a way
            // from sharing a building's name.
            ClaimName(fields);
        }
    }

private:
    static std::string PlaceOf(const Json& entry, const std::string& list, int position) {
        // An entry without a usable name is found by its place, counted from 1: the third of the
        // specials becomes "catalogue.json: specials entry 3".
        const bool named = entry["name"].IsString() && !entry["name"].AsString().empty();
        return "catalogue.json: " + (named ? entry["name"].AsString() : list + " entry " + std::to_string(position));
    }

    std::string ClaimName(FieldReader& fields) {
        std::string name;
        fields.Read("name", name);
        fields.Check(!name.empty(), "name", "is missing");
        // A saved city marks mirrored buildings that way.
        fields.Check(!name.starts_with('!'), "name", "cannot start with \"!\"");
        // Names are compared in lower case, so "Bank" and "bank" clash, while the entry keeps its
        // own spelling.
        fields.Check(names.insert(Strings::ToLower(name)).second, "name", "is used twice");
        return name;
    }

    FieldReader lists;
    std::set<std::string> names;
};

} // namespace

const Catalogue& Catalogue::Get() {
    // If parsing throws, the optional stays empty, and a later call would parse the files again
    // instead of handing out half a catalogue.
    auto& loaded = Process::State<std::optional<Catalogue>>();
    if (!loaded)
        loaded = Parse(Resources::RequireJson("catalogue.json"), Resources::RequireJson("levels.json"));
    return *loaded;
}

Catalogue Catalogue::Parse(const Json& catalogueFile, const Json& levelsFile) {
    Catalogue catalogue;
    EntryParser parser(catalogueFile);
    parser.ParseBuildings("buildings", ShopKinds, catalogue.entries);
    parser.ParseBuildings("specials", SpecialKinds, catalogue.entries);
    parser.ParseBuildings("scenery", SceneryKinds, catalogue.entries);
    // Comes after the buildings, so a name used in both is reported at the way.
    parser.ClaimNames("ways");
    for (const auto& [name, kind] : SpecialKinds)
        if (catalogue.OfKind(kind).size() != 1)
            throw StartupError("catalogue.json: specials must have one entry of kind " + std::string(name));
    catalogue.levels = LevelTable::Parse(levelsFile);
    return catalogue;
}

// Unlike the check for duplicates, this compares exactly, capitals included. The pointer leads
// into `entries` and is good only as long as that vector is neither changed nor destroyed.
const CatalogueEntry* Catalogue::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &CatalogueEntry::name);
    return found == entries.end() ? nullptr : &*found;
}

std::vector<const CatalogueEntry*> Catalogue::OfKind(BuildingKind kind) const {
    std::vector<const CatalogueEntry*> found;
    for (const CatalogueEntry& entry : entries)
        if (entry.kind == kind)
            found.push_back(&entry);
    return found;
}

} // namespace MTR

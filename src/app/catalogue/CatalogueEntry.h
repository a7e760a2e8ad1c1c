/*
 * Holds one building's data as plain values, which the catalogue's parser fills and the building
 * templates copy into components. A field that the parser does not read for a kind, or that the
 * file leaves out, keeps the default given here.
 */
#pragma once

#include "core/economy/Currencies.h"

#include <string>

namespace MTR {

// The kind decides which fields the parser reads and, together with the behaviour, which component
// the building gets.
enum class BuildingKind {
    Residential,
    Commercial,
    Community,
    Decoration,
    Power,
    HydroStation,
    Dam,
    TradingCenter,
    ExchangeOffice,
    Scenery,
};

/// A commercial building with rules of its own.
enum class BuildingBehaviour { None, TrainStation, WorldBank };

/// One building of assets/catalogue.json. docs/catalogue.md explains the fields.
struct CatalogueEntry {
    std::string SpriteName() const { return "building/" + name; }
    // Buildings of equal size share one site picture: 2 by 3 cells give "site/2x3".
    std::string SiteSpriteName() const { return "site/" + std::to_string(gridSizeU) + "x" + std::to_string(gridSizeV); }

    std::string name;
    BuildingKind kind{};
    BuildingBehaviour behaviour{};
    std::string stringReference;

    int gridSizeU = 0;
    int gridSizeV = 0;
    // An `ElementType` held as an int. The parser puts Land in place of this 0 before it reads the
    // field.
    int requiredGridType = 0;
    bool canMirror = true;
    bool canHide = true;
    bool movable = true;
    bool destructible = true;
    bool checkForRoad = true;

    int unlockLevel = 0;
    int buildMenuOrdering = 0;
    Currencies initialPurchasePrice;
    int maxFacilities = 0;
    int constructionTime = 0;
    int demolishTime = 0;
    Currencies constructionXP;

    int initialLevel = 0;
    int maximumLevel = 10;
    bool activatable = false;
    Currencies activationCost;
    int activationTime = 0;

    int basePowerNeeded = 0;
    int baseHappinessValue = 0;
    int maxPeopleBaseValue = 0;
    int maxEmployeesBaseValue = 0;
    int profitTime = 0;
    Currencies baseProfitCurrencies;
    int basePowerProduction = 0;
    int activatedPowerProduction = 0;
    bool needsLand = false;
};

} // namespace MTR

/*
 * Turns catalogue entries into templates, which build a scene object when they are run. `Make`
 * binds an entry to `BuildEntry`, which adds the picture with its tap area, then the grid tile,
 * then the building component that the `Classes` table gives for the entry's kind and behaviour.
 * The `Fill` overloads copy the entry's numbers into that component, base class first. The buy
 * sign has no catalogue entry and is put together by its own functions, with the same picture
 * helper.
 */
#include "app/catalogue/BuildingTemplates.h"

#include "app/catalogue/Catalogue.h"
#include "app/island/TileIcons.h"
#include "city/buildings/MTRDecoration.h"
#include "city/buildings/MTRResidentialBuilding.h"
#include "city/land/MTRBuySign.h"
#include "city/scenery/MTRScenery.h"
#include "city/special/MTRCurrencyExchangeOffice.h"
#include "city/special/MTRHydroStation.h"
#include "city/special/MTRTradingCenter.h"
#include "city/special/MTRWorldBank.h"
#include "engine/render/Collider2D.h"
#include "life/plings/ActivateHintIcon.h"
#include "life/trains/MTRTrainStation.h"
#include "life/trains/MissingRailsIcon.h"
#include "ui/layout/SpriteTweenAlpha.h"
#include "world/input/Clickable.h"

namespace MTR::BuildingTemplates {
namespace {

// A cell is drawn as a diamond 100 wide and 50 high; these are the steps from its front corner to
// the corner on its right.
constexpr Vector2 HalfCell{50, 25};
constexpr float UpgradeSignScale = 0.4f;
constexpr float UpgradeSignHeight = 14;
constexpr float UpgradeArrowLift = 3;
constexpr float ChestFadeSeconds = 0.6f;

/// The footprint, raised to the top of the picture. A box around the picture would take taps on its shadow, and on
/// the neighbours behind its corners.
std::vector<Vector2> TapOutline(const Sprite& picture, GridSize size) {
    // For a size of 2 by 1, `left` is (-100, 50) and `right` is (50, 25), so the footprint's back
    // corner is at (-50, 75). A picture whose top is at 200 gives an `up` of 125, and the
    // outline's highest point, (-50, 200), meets that top. The lower bound of 0 keeps a picture
    // flatter than its footprint from folding the outline downwards.
    const Vector2 left = Vector2{-HalfCell.x, HalfCell.y} * float(size.u);
    const Vector2 right = HalfCell * float(size.v);
    const Vector2 up{0, std::max(0.f, picture.LocalBounds().Max().y - (left + right).y)};
    return {{0, 0}, right, right + up, left + right + up, left + up, left};
}

// The renderer comes first because the outline is measured from its sprite. It is returned so that
// a caller can keep hold of it, as the buy sign does.
SpriteRenderer& AddPicture(SceneObject& object, const std::string& spriteName, GridSize size) {
    auto& renderer = object.AddComponent<SpriteRenderer>(Sprite::Named(spriteName));
    object.AddComponent<PolygonCollider2D>(TapOutline(renderer.GetSprite(), size));
    object.AddComponent<Clickable>();
    return renderer;
}

// Name and size are captured by value: the template runs later and must not depend on the entry
// still being there.
Template ConstructionSite(const CatalogueEntry& entry) {
    return {"Site", [name = entry.SiteSpriteName(), size = GridSize(entry.gridSizeU, entry.gridSizeV)](
                        SceneObject& site) { AddPicture(site, name, size); }};
}

/// A green badge with an arrow that points up, at the building's foot.
void BuildUpgradeSign(SceneObject& sign) {
    SceneObject& badge = sign.CreateChild("Badge", {0, UpgradeSignHeight});
    badge.SetLocalScale({UpgradeSignScale, UpgradeSignScale});
    badge.AddComponent<SpriteRenderer>(Sprite::Named("skin/round_green"));
    SceneObject& arrow = badge.CreateChild("Arrow", {0, UpgradeArrowLift});
    arrow.SetLocalRotation(90);
    arrow.AddComponent<SpriteRenderer>(Sprite::Named("icon/next"));
}

/// An icon that answers a tap itself: by default with its building's popup.
template <class Hint = ActivateHintIcon>
Template HintIcon(const std::string& name) {
    // The name serves twice, as the object's name and, after "tile/", as the picture's. The
    // picture is added first since the tap box takes its bounds, and both picture and tap handler
    // have to exist before they are handed to the hint. A class given as `Hint` therefore needs
    // the members `SpriteRenderer` and `ClickHandler`.
    return {name, [name](SceneObject& object) {
                auto& picture = object.AddComponent<SpriteRenderer>(Sprite::Named("tile/" + name));
                object.AddComponent<BoxCollider2D>(picture.LocalBounds());
                auto& tap = object.AddComponent<Clickable>();
                auto& hint = object.AddComponent<Hint>();
                hint.SpriteRenderer = picture;
                hint.ClickHandler = tap;
            }};
}

// Each `Fill` sets what its class adds to its base.

void Fill(Building& building, const CatalogueEntry& entry) {
    building.stringReference = entry.stringReference;
    building.initialPurchasePrice = entry.initialPurchasePrice;
    building.constructionTime = entry.constructionTime;
    building.demolishTime = entry.demolishTime;
    building.checkForRoad = entry.checkForRoad;
    building.movable = entry.movable;
    building.destructible = entry.destructible;
    building.constructionTemplate = ConstructionSite(entry);
    building.demolishIconTemplate = TileIcons::Named("demolish");
    building.missingRoadIconTemplate = TileIcons::Named("missing_road");
    building.constructionSound = AudioClip("construct");
    building.speedUpSound = AudioClip("speedup");
    building.demolishSound = AudioClip("demolish");
}

void Fill(MTRBuilding& building, const CatalogueEntry& entry) {
    // The cast picks the overload for the base class. Without it this call would choose the
    // present function again and never end. The other overloads for derived classes follow the
    // same pattern.
    Fill(static_cast<Building&>(building), entry);
    building.unlockLevel = entry.unlockLevel;
    building.buildMenuOrdering = entry.buildMenuOrdering;
    building.maxFacilities = entry.maxFacilities;
    building.constructionXP = entry.constructionXP;
    building.initialLevel = entry.initialLevel;
    building.maximumLevel = entry.maximumLevel;
    building.activatable = entry.activatable;
    building.activationCost = entry.activationCost;
    building.activationTime = entry.activationTime;
    building.basePowerNeeded = entry.basePowerNeeded;
    building.baseHappinessValue = entry.baseHappinessValue;
    building.upgradeIconTemplate = TileIcons::Named("upgrading");
    building.lowPowerIconTemplate = TileIcons::Named("low_power");
    building.movingArrowTemplate = TileIcons::Named("moving_arrow");
    building.upgradeSignTemplate = Template("UpgradeSign", BuildUpgradeSign);
    building.upgradeSound = AudioClip("upgrade");
    // Other entries leave this member as the class made it.
    if (entry.activatable)
        building.activateHintIconTemplate = HintIcon("activate");
}

void Fill(MTRResidentialBuilding& house, const CatalogueEntry& entry) {
    Fill(static_cast<MTRBuilding&>(house), entry);
    house.maxPeopleBaseValue = entry.maxPeopleBaseValue;
}

void Fill(MTRCommercialBuilding& shop, const CatalogueEntry& entry) {
    Fill(static_cast<MTRBuilding&>(shop), entry);
    shop.maxEmployeesBaseValue = entry.maxEmployeesBaseValue;
    shop.profitTime = entry.profitTime;
    shop.baseProfitCurrencies = entry.baseProfitCurrencies;
    shop.profitIconTemplate = TileIcons::Named("profit");
    shop.lowProfitIconTemplate = TileIcons::Named("low_profit");
    shop.noEmployeesIconTemplate = TileIcons::Named("no_employees");
}

void Fill(MTRTrainStation& station, const CatalogueEntry& entry) {
    // Filled as a commercial building, a station also gets the employee, profit and icon settings
    // of a shop.
    Fill(static_cast<MTRCommercialBuilding&>(station), entry);
    station.MissingRailsBalloon = HintIcon<MissingRailsIcon>("missing_rails");
}

void Fill(MTRPowerBuilding& plant, const CatalogueEntry& entry) {
    Fill(static_cast<MTRBuilding&>(plant), entry);
    plant.basePowerProduction = entry.basePowerProduction;
}

void Fill(MTRHydroStation& station, const CatalogueEntry& entry) {
    Fill(static_cast<MTRPowerBuilding&>(station), entry);
    station.activatedPowerProduction = entry.activatedPowerProduction;
    station.needsLand = entry.needsLand;
}

void Fill(MTRCurrencyExchangeOffice& office, const CatalogueEntry& entry) {
    Fill(static_cast<MTRBuilding&>(office), entry);
    office.goldProfitTemplate = TileIcons::Named("gold_profit");
    office.idleIconTemplate = HintIcon("exchange_idle");
}

template <class Class>
void Add(SceneObject& object, const CatalogueEntry& entry) {
    object.AddComponent<Serializing>();
    // The compiler picks the overload for the class itself or, failing that, for its nearest base.
    // `MTRDecoration`, for one, has no overload here, so fields added to such a class stay unset
    // until it gets one.
    Fill(object.AddComponent<Class>(), entry);
}

/// The dam is in none of the rows: it is only a picture.
constexpr struct {
    BuildingKind kind;
    // An empty `{}` means `None`, the first enumerator.
    BuildingBehaviour behaviour;
    void (*add)(SceneObject&, const CatalogueEntry&);
} Classes[] = {
    {BuildingKind::Residential, {}, Add<MTRResidentialBuilding>},
    {BuildingKind::Commercial, {}, Add<MTRCommercialBuilding>},
    {BuildingKind::Commercial, BuildingBehaviour::TrainStation, Add<MTRTrainStation>},
    {BuildingKind::Commercial, BuildingBehaviour::WorldBank, Add<MTRWorldBank>},
    {BuildingKind::Community, {}, Add<MTRCommunityBuilding>},
    {BuildingKind::Decoration, {}, Add<MTRDecoration>},
    {BuildingKind::Power, {}, Add<MTRPowerBuilding>},
    {BuildingKind::HydroStation, {}, Add<MTRHydroStation>},
    {BuildingKind::TradingCenter, {}, Add<MTRTradingCenter>},
    {BuildingKind::ExchangeOffice, {}, Add<MTRCurrencyExchangeOffice>},
    {BuildingKind::Scenery, {}, Add<MTRScenery>},
};

void BuildEntry(const CatalogueEntry& entry, SceneObject& object) {
    AddPicture(object, entry.SpriteName(), {entry.gridSizeU, entry.gridSizeV});
    auto& tile = object.AddComponent<GridTile>();
    tile.gridSizeU = entry.gridSizeU;
    tile.gridSizeV = entry.gridSizeV;
    tile.requiredGridType = entry.requiredGridType;
    tile.canMirror = entry.canMirror;
    tile.canHide = entry.canHide;
    // Kind and behaviour must both match, so a train station gets its own class and not the plain
    // commercial one as well. A pair without a row is no error: the object keeps just its picture
    // and tile.
    for (const auto& row : Classes)
        if (row.kind == entry.kind && row.behaviour == entry.behaviour)
            row.add(object, entry);
}

// Picture, tap box and fade all start disabled, so a new sign shows no chest and the chest takes
// no taps. The sign keeps references to the object, its picture and its fade, through which they
// can be reached later.
void AddChest(MTRBuySign& sign) {
    SceneObject& chest = sign.Object().CreateChild("Chest");
    sign.chestGO = chest;
    sign.chest = chest.AddComponent<SpriteRenderer>(Sprite::Named("landscape/chest"));
    sign.chest->SetEnabled(false);
    chest.AddComponent<BoxCollider2D>(sign.chest->LocalBounds()).SetEnabled(false);

    sign.tween = chest.AddComponent<SpriteTweenAlpha>();
    sign.tween->sprite = sign.chest;
    sign.tween->duration = ChestFadeSeconds;
    // The fade destroys its target when it ends, so it has to stay disabled until the chest is
    // really meant to go.
    sign.tween->destroyOnFinish = true;
    sign.tween->SetEnabled(false);
}

void BuildBuySign(SceneObject& object) {
    // The outline is that of a single cell. The tile's own size is not set here and stays at the
    // default of `GridTile`.
    SpriteRenderer& picture = AddPicture(object, "building/buy_sign", {1, 1});
    auto& tile = object.AddComponent<GridTile>();
    tile.canMirror = tile.canHide = false;
    auto& sign = object.AddComponent<MTRBuySign>();
    sign.sign = picture;
    sign.tile = tile;
    AddChest(sign);
}

} // namespace

Template Make(const CatalogueEntry& entry) {
    // `std::bind_front` stores a copy of the whole entry, so the template stays usable after the
    // caller's entry is gone. Later changes to that entry do not reach it.
    return {entry.name, std::bind_front(BuildEntry, entry)};
}

std::vector<Template> MakeAll(BuildingKind kind) {
    std::vector<Template> templates;
    // The templates keep the order of the catalogue file. The pointers are used only inside this
    // loop, since `Make` copies what they point to.
    for (const CatalogueEntry* entry : Catalogue::Get().OfKind(kind))
        templates.push_back(Make(*entry));
    return templates;
}

Template MakeBuySign() {
    return {"buy_sign", BuildBuySign};
}

} // namespace MTR::BuildingTemplates

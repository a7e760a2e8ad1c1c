/*
 * Compares the city's power, happiness, housing, jobs and free ground, picks the most pressing
 * need and shows it in a popup, with a building to place where one helps. Show fetches the
 * components and then fills one AdviceProperties record in fixed steps: kind of need, text key,
 * candidate buildings, chosen building, final text. The record outlives the call, because the
 * popup's confirm button later runs Build, which reads the chosen building from it.
 */
#include "life/advisor/MTRCityAdvisor.h"

#include "city/buildings/MTRCommercialBuilding.h"
#include "city/buildings/MTRPowerBuilding.h"
#include "city/buildings/MTRResidentialBuilding.h"
#include "city/controller/Harborview.h"
#include "city/land/MTRExpansions.h"
#include "city/special/MTRWorldBank.h"
#include "city/state/MTRGameState.h"
#include "city/state/MTRGameStats.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Localization.h"
#include "ui/language/MTRUtilities.h"
#include "ui/popups/PopupManager.h"
#include "world/grid/IsometricIsland.h"

#include <algorithm>

namespace MTR {
namespace {

// Percentages of the unlocked ground that is still free.
constexpr float CrampedAt = 5;
constexpr float SnugAt = 15;

/// A shortage of under five percent is not worth advice.
bool FallsShort(int supply, int demand) {
    // Holds when supply is at most 95 percent of demand: for a demand of 100, a supply of 95 gives
    // 9500 >= 9500 and counts as short, while 96 does not. Zero against zero holds too. The 64-bit
    // products keep large figures from overflowing an int.
    return std::int64_t(demand) * 95 >= std::int64_t(supply) * 100;
}

float FreeGroundPercentage() {
    const MTRGameStats& stats = *MTRGameStats::Instance();
    // The casts keep the division from truncating to zero: 45 of 50 elements used leaves 10
    // percent.
    return (1 - float(stats.NumberOfUsedElements) / float(stats.NumberOfUnlockedElements)) * 100;
}

int GetPower(const MTRBuilding& building) {
    // The cast to a reference throws std::bad_cast for another kind of building, so this getter
    // may only go with the island's power list.
    return dynamic_cast<const MTRPowerBuilding&>(building).basePowerProduction;
}

int GetHappiness(const MTRBuilding& building) {
    return building.baseHappinessValue;
}

int GetJobs(const MTRBuilding& building) {
    return dynamic_cast<const MTRCommercialBuilding&>(building).maxEmployeesBaseValue;
}

int GetHousing(const MTRBuilding& building) {
    return dynamic_cast<const MTRResidentialBuilding&>(building).maxPeopleBaseValue;
}

} // namespace

void MTRCityAdvisor::Show() {
    if (RetrieveComponents())
        ConstructAdvice();
}

void MTRCityAdvisor::Build() {
    if (advice.advicedBuilding)
        island->StartBuilding(advice.advicedBuilding->Template());
}

bool MTRCityAdvisor::RetrieveComponents() {
    const auto fail = [](const std::string& message) {
        Log::Error(message);
        return false;
    };

    if (IsometricIsland* root = island ? nullptr : IsometricIsland::Current(*this))
        island = root->Object().GetComponent<Harborview>();
    if (!island)
        return fail("Cannot find Harborview component");
    state = MTRGameState::Instance();
    if (!state)
        return fail("Cannot find MTRGameState component");
    land = island->Object().GetComponent<MTRExpansions>();
    return land || fail("Cannot get MTRExpansions component in " + island->Object().name);
}

void MTRCityAdvisor::ConstructAdvice() {
    // Clearing comes first because the later steps append buildings and leave some fields
    // untouched, so the last advice would otherwise show through.
    advice = {};
    DetermineAdviceType();
    DetermineAdviceText();
    DetermineParameters();
    ChooseBuilding();
    LocalizeAdviceText();

    advice.title = Localization::Get("city_advisor");
    advice.okButtonText = Localization::Get(advice.advicedBuilding ? "build" : "thank_you");
    if (advice.advicedBuilding)
        advice.cancelButtonText = Localization::Get("perhaps_later");
    PopupManager::Instance()->ShowOrUpdateGenericPopup(advice.image, advice.title, advice.text, advice.okButtonText,
                                                       advice.cancelButtonText, {this, &MTRCityAdvisor::Build},
                                                       {this, &MTRCityAdvisor::Cancel});
}

void MTRCityAdvisor::DetermineAdviceType() {
    const int power = state->Power();
    const int powerNeeded = state->PowerNeeded();
    const int happiness = state->Happiness();
    const int housing = state->Housing();
    const int jobs = state->Jobs();
    const float freeGround = FreeGroundPercentage();
    const bool landLeft = land->HaveExpansionsLeft();
    // By the time the rules using this are reached, neither jobs nor housing is the smaller, so
    // the two are equal and only happiness is left to compare.
    const bool balanced = housing != 0 && housing >= happiness;

    const struct Rule {
        bool holds;
        AdviceType type;
        int deficiency;
    } rules[] = {
        {FallsShort(power, powerNeeded), AdviceType::GeneratePower, powerNeeded - power},
        {FallsShort(happiness, housing), AdviceType::BuildDecorations, housing - happiness},
        {freeGround <= CrampedAt && landLeft, AdviceType::BuyLand, 0},
        {jobs < housing, AdviceType::CreateJobs, housing - jobs},
        {housing < jobs, AdviceType::BuildHouses, jobs - housing},
        {balanced && freeGround <= SnugAt && landLeft, AdviceType::BuyLand, 0},
        {balanced, AdviceType::ContinueBuilding, 0},
        {true, AdviceType::AttractPeople, happiness - housing},
    };
    // The order of the rules is their priority, and the last one holds regardless, so the search
    // cannot run off the end. With power in order, housing 200, happiness 150 and jobs 120, the
    // second rule wins with a deficiency of 50, although 80 jobs are lacking too.
    const Rule& first = *std::ranges::find(rules, true, &Rule::holds);
    advice.type = first.type;
    advice.deficiency = first.deficiency;
}

void MTRCityAdvisor::DetermineAdviceText() {
    const auto counted = [this](const char* key) { return MTRUtilities::QuantityKey(float(advice.deficiency), key); };
    const bool hasHomes = state->Housing() != 0;

    switch (advice.type) {
    case AdviceType::GeneratePower:
        advice.textKey = "city_advisor_build_powergenerator";
        break;
    case AdviceType::BuildDecorations:
        advice.textKey = state->Population() != 0 ? "city_advisor_not_happy" : "city_advisor_build_decorations";
        break;
    case AdviceType::BuyLand:
        advice.textKey = "city_advisor_expand";
        break;
    case AdviceType::CreateJobs:
        advice.textKey = state->Jobs() != 0 ? counted("city_advisor_jobs_needed") : "city_advisor_make_money";
        break;
    case AdviceType::BuildHouses:
        advice.textKey = hasHomes ? counted("city_advisor_more_people_needed") : "city_advisor_people_needed";
        break;
    case AdviceType::AttractPeople:
        advice.textKey = hasHomes ? "city_advisor_atttract_more_people" : "city_advisor_atttract_people";
        break;
    case AdviceType::ContinueBuilding:
        advice.textKey = "city_advisor_balanced";
        break;
    default:
        Log::Error("Unknown advice type encountered");
    }
}

void MTRCityAdvisor::DetermineParameters() {
    // Appending lets two lists compete as one pool, as decorations and community buildings do;
    // both must then be measured by the same getter, since the last one set is used for the whole
    // pool.
    const auto offer = [this](const std::vector<Template>& buildings, GetProperty getter) {
        advice.buildings.insert(advice.buildings.end(), buildings.begin(), buildings.end());
        advice.getter = getter;
    };

    switch (advice.type) {
    case AdviceType::GeneratePower:
        return offer(island->power, GetPower);
    case AdviceType::BuildDecorations:
        offer(island->decoration, GetHappiness);
        return offer(island->community, GetHappiness);
    case AdviceType::CreateJobs:
        return offer(island->commercial, GetJobs);
    case AdviceType::BuildHouses:
    case AdviceType::AttractPeople:
        return offer(island->residential, GetHousing);
    case AdviceType::BuyLand:
        advice.image = ExpandSprite;
        return;
    case AdviceType::ContinueBuilding:
        advice.image = ThumbsUpSprite;
        return;
    default:
        Log::Error("Unknown advice type encountered");
    }
}

void MTRCityAdvisor::ChooseBuilding() {
    std::vector<MTRBuilding*> candidates;
    for (const Template& source : advice.buildings) {
        auto* building = source.GetComponent<MTRBuilding>();
        if (building && building->IsUnlocked() && building->IsBuildable() && !source.GetComponent<MTRWorldBank>())
            candidates.push_back(building);
    }
    // Without a candidate the advice keeps its text but has no building, so the popup offers only
    // a thank-you and Build does nothing.
    if (candidates.empty())
        return;

    const auto valueOf = [this](const MTRBuilding* building) { return advice.getter(*building); };
    std::ranges::stable_sort(candidates, {}, valueOf);
    // Needs the ascending order made above. With values 10, 30 and 60, a deficiency of 25 picks
    // 30, while 80 exceeds them all and falls back to the largest, 60. Among equal values that
    // suffice, the one listed first wins.
    const auto enough = std::ranges::lower_bound(candidates, advice.deficiency, {}, valueOf);
    advice.advicedBuilding = enough != candidates.end() ? *enough : candidates.back();
    advice.image = advice.advicedBuilding->Object().GetComponent<SpriteRenderer>()->GetSprite();
}

void MTRCityAdvisor::LocalizeAdviceText() {
    const std::string format = Localization::Get(advice.textKey);
    const std::string name = advice.advicedBuilding ? advice.advicedBuilding->LocalName() : "";
    // The placeholders shift meaning: with {1} in the text, {0} is the deficiency and {1} the
    // name, but a text with {0} alone gets the name there.
    if (Strings::Contains(format, "{1}"))
        advice.text = Format(format, advice.deficiency, name);
    else
        advice.text = Strings::Contains(format, "{0}") ? Format(format, name) : format;
}

} // namespace MTR

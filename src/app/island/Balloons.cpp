#include "app/island/Balloons.h"

#include "life/balloons/MTRFeedbackManager.h"

namespace MTR {
namespace {

struct Tuning {
    MTRSpeechBalloon& balloon;
    /// Part of the keys in saved cities.
    std::string name;
    const char* popupIcon;
    // Minutes of play. A new city sees a kind first once the longer of the two has passed.
    int afterShow;
    int afterTap;
};

} // namespace

void AddBalloons(SceneObject& island) {
    auto& manager = island.AddComponent<MTRFeedbackManager>();
    // Presents come often. Wishes come rarely and still more rarely once heard, and their times differ so that they
    // do not fall due together. Gifts have no cool-down.
    const Tuning tunings[] = {
        {manager.SmileBalloon, "Smile", "", 1, 0},
        {manager.CashBalloon, "Cash", "", 2, 0},
        {manager.XPBalloon, "XP", "", 3, 0},
        {manager.CommunityBalloon, "Community", "shop_community", 7, 13},
        {manager.UnemployedBalloon, "Unemployed", "shop_commercial", 8, 15},
        {manager.ResidentialBalloon, "Residential", "shop_residential", 9, 17},
        {manager.CarBalloon, "Car", "road", 10, 19},
        {manager.UpgradeBalloon, "Upgrade", "option_upgrade", 11, 22},
        {manager.WalkBalloon, "Walk", "walkway", 13, 26},
        {manager.BoatBalloon, "Boat", "river", 19, 38},
        {manager.EducationBalloon, "Education", "education", 14, 29},
        {manager.PoliceWantedBalloon, "Police", "police", 15, 31},
        {manager.FiredepartmentWantedBalloon, "Firedepartment", "fire", 16, 33},
        {manager.HospitalWantedBalloon, "Hospital", "hospital", 17, 35},
        {manager.ExpansionsSaleBalloon, "ExpansionsSale", "expand", 21, 43},
        {manager.GoldSaleBalloon, "GoldSale", "sale_gold", 23, 47},
        {manager.CashSaleBalloon, "CashSale", "sale_cash", 27, 53},
    };
    for (const auto& [balloon, name, popupIcon, afterShow, afterTap] : tunings) {
        balloon.spriteName = popupIcon;
        balloon.dbLastShownPropertyName = name + MTRSpeechBalloon::LastShownSuffix;
        balloon.dbLastClickedPropertyName = name + MTRSpeechBalloon::LastClickedSuffix;
        balloon.coolDownAfterShow = afterShow;
        balloon.coolDownAfterClick = afterTap;
    }
}

} // namespace MTR

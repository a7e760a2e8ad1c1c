#pragma once

namespace MTR {

class Gui;

/// The layouts. Each adds its screens' states and views.
namespace Screens {

/// With the confirm bar.
void AddHud(Gui& gui);
void AddShopPopups(Gui& gui);
void AddCurrencyPopups(Gui& gui);
void AddMessagePopups(Gui& gui);
void AddBuildingPopup(Gui& gui);
void AddProgressPopups(Gui& gui);
void AddAchievementPopups(Gui& gui);
void AddSettingsPopups(Gui& gui);
void AddSocialPopups(Gui& gui);
void AddLeaderboardsPopup(Gui& gui);
void AddPromoPopups(Gui& gui);

} // namespace Screens
} // namespace MTR

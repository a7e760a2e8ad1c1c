/*
 * Takes a series of screenshots of the HUD, shop, placement, money and exchange screens, at two
 * window sizes and with or without a switch to English. It compares nothing: a run fails only if a
 * step cannot be carried out, and the pictures are there to be looked at. The steps form one
 * chain, in which each tap needs the popup that the step before left open.
 */
#include "ui/PlayerTest.h"
#include "city/special/MTRCurrencyExchangeOffice.h"
#include "life/sales/MTRSaleManager.h"
#include "life/settings/MTRSettings.h"
#include "ui/language/Language.h"
#include "ui/hud/HUDView.h"
using namespace MTR;
namespace Testing {
class Look : public PlayerTest { public:
void Run(std::string tag, std::string size, bool en) {
  // The size is set before the island starts, so the first picture already has it.
  Play("size "+size); StartOnIsland();
  if (en) MTRSettings::Instance().SetLanguage(Language::English);
  auto shot=[&](std::string n){ game->Wait(0.4); game->Shot("/tmp/hud/"+tag+"-"+n+".png");};
  Part<HUDState>("/GUI/FSM").ShowArrowAboveButtonIndex(0);
  shot("1"); Tap("QuitTutorialButton"); Tap("GreenButton");
  City().SetLevel(12); SetMoney(12345678, 1234);
  City().SetHappiness(11000); City().SetJobs(10400); City().SetHousing(12500); City().SetPopulation(11340); City().SetEmployees(7000); City().SetPowerNeeded(100); City().SetPower(130);
  MTRSaleManager::Instance()->OnSaleChanged({}, Sale(DateTime::UtcNow().AddSeconds(50000), {"gold"}));
  Tap("ShopButton"); shot("2"); Tap("CommercialButton"); game->Wheel(-3); game->Wait(1); shot("3"); Tap("BackButton"); Tap("CurrenciesButton"); shot("4"); Tap("ShopItemsPopup/Window/CloseButton");
  Choose("Residential","bungalow"); shot("5"); Tap("BuildButton"); shot("6"); Tap("CancelButton"); shot("7");
  SetMoney(50000,30);
  // The price of 160000 is 110000 more than the cash at hand, which brings up the popup that the
  // next tap closes.
  City().SpendCurrencies(Currencies("Cash",160000),true); shot("8"); Tap("MoreCashGoldPopup/Window/CloseButton");
  // The money is taken away while the land offer is open, so the tap on its gold button leads to
  // the shortage popup.
  Tap("buy_sign"); shot("9"); SetMoney(0,0); Tap("Window/GoldButton"); shot("a"); Tap("MoreCashGoldPopup/Window/CloseButton");
  auto& o = Part<MTRCurrencyExchangeOffice>("/Island");
  PopupManager::Instance()->OpenExchangeOffice({{o,0,1875000,5,86400},{o,0,3250000,10,172800},{o,3,6250000,20,302400},{o,4,8750000,30,432000},{o,5,11250000,50,540000},{o,6,35000000,60,270000}}); shot("b");
}};
TEST_F(Look, A){Run("en1024","1024 768",true);}
TEST_F(Look, B){Run("zh1024","1024 768",false);}
TEST_F(Look, C){Run("en1920","1920 1080",true);}
TEST_F(Look, D){Run("zh1920","1920 1080",false);}
}

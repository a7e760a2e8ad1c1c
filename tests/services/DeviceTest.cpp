/*
 * Calls the device bindings, analytics trackers and consent requesters over the desktop's bridge,
 * then looks at returned values, recorded calls, log lines and messages. Tests swap single native
 * methods with Define or Remove to stage answers and failures. TakeCalls empties its record, so
 * calling it early leaves out the calls made while setting up, and a later call covers just what
 * happened since.
 */
#include "ServicesFixture.h"

#include "engine/base/DeviceInfo.h"
#include "engine/base/Guid.h"
#include "engine/base/Preferences.h"
#include "engine/render/Screen.h"
#include "platform/AndroidBridge.h"
#include "platform/NativeClasses.h"
#include "services/analytics/GoogleAnalytics.h"
#include "services/analytics/Trackers.h"
#include "services/consent/ConsentRequester.h"
#include "services/consent/IOSConsentRequester.h"
#include "services/consent/WSAConsentRequester.h"

using namespace MTR;
using Testing::Texts;
namespace Classes = NativeClasses;

namespace {

class DeviceTest : public Testing::ServicesTest {
protected:
    INativeBindings& Device() { return game->GetNativeBindings(); }
    AndroidBridge& Bridge() { return AndroidBridge::Current(); }

    // "Listener" must match the scene object that ListenForMessages creates, and "OnConsent" is
    // the method name that comes before the colon in its notes.
    const ConsentDialog dialog{"Title", "Text", "Terms", "Accept", "Listener", "OnConsent"};
};

TEST_F(DeviceTest, TheUniqueIdIsAGuidThatStaysWithoutAskingAgain) {
    const std::string id = Device().UniqueID();
    // Parsing and printing again must give the same text, so the id is also in the form that Guid
    // itself writes.
    EXPECT_EQ(Guid::TryParse(id).value().ToString(), id);
    Restart();
    // Drops the calls of the restart, so that the empty list below speaks for UniqueID alone.
    TakeCalls();
    EXPECT_EQ(Device().UniqueID(), id);
    EXPECT_EQ(TakeCalls(), Texts{});
}

TEST_F(DeviceTest, TheDesktopAnswersAsATabletOfNoCountry) {
    DeviceInfo::Current().locale = "de-AT";
    Screen::SetSize(2048, 1536);
    EXPECT_EQ(Device().Density(), 2);
    EXPECT_EQ(Device().DeviceFormFactor(), DeviceFormFactor::Tablet);
    EXPECT_EQ(Device().CountryCode(), "");
    EXPECT_EQ(Device().FormatCurrency(4.99_m, "USD"), "$4.99");
    EXPECT_TRUE(Device().CanOpenWebpage("fb://page/1"));
    EXPECT_FALSE(Device().CanOpenWebpage("rubbish"));

    Screen::SetSize(480, 800);
    EXPECT_EQ(Device().DeviceFormFactor(), DeviceFormFactor::Phone);
}

TEST_F(DeviceTest, StoreLinksAreLoggedAndWebPagesOpened) {
    Device().OpenAppInStore("com.example.game", "", "&referrer=x");
    Device().OpenWebpage("https://example.com/");
    EXPECT_EQ(TakeLogged("market://details?id=com.example.game&referrer=x"), 1);
    EXPECT_EQ(openedAddresses, Texts{"https://example.com/"});
}

TEST_F(DeviceTest, AFailingNativeCallIsLoggedAndGivesADefault) {
    Bridge().Remove(Classes::BuildVersion, "RELEASE");
    Bridge().Remove(Classes::SpinnerOverlayer, "RemoveSpinner");
    Bridge().Remove(Classes::Currency, "getInstance");
    // A number where text is expected counts as a failed call, just like a missing method.
    Bridge().Define(Classes::InstallReferrer, "retrieveRefererParamsAsQueryString", [](auto&) { return 7; });
    Bridge().Define(Classes::DisplayMetrics, "density", [](auto&) { return -1.0; });
    EXPECT_EQ(Device().DeviceOSVersion(), "");
    EXPECT_EQ(Device().Referrer(), "");
    // Without the native formatter the currency code is simply put before the amount.
    EXPECT_EQ(Device().FormatCurrency(1, "EUR"), "EUR1");
    Device().HideSpinner();
    EXPECT_EQ(Device().Density(), 1);
    // Five calls but four exceptions: a density of -1 is a proper number, so it is replaced by 1
    // without one.
    EXPECT_EQ(TakeLogged("[MTR] Got Exception "), 4);

    Bridge().Remove(Classes::GoogleAnalyticsHelper, "sendView");
    Device().GoogleAnalyticsSendView("Tutorial");
    EXPECT_EQ(TakeLogged("Could not send view to Google Analytics: "), 1);
}

TEST_F(DeviceTest, EachGameEventReachesAnalyticsOnceOrNotAtAll) {
    game->Provide<ITracker>(GoogleAnalytics::Instance());
    game->minutesPlayed = 12;
    // The minutes are read when the click is made, not when it is tracked: the event below carries
    // 12, although 13 have been played by then.
    const SaleNotificationClick click(SaleNotificationClick::SaleTypes::GoldSale);
    game->minutesPlayed = 13;
    TakeCalls();

    Trackers& trackers = Trackers::Instance();
    trackers.Track(ScreenView("Tutorial"));
    trackers.Track(click);
    trackers.Track(MinGold("Construction", 3, "cottage"));
    trackers.Track(FirstRun());
    trackers.Track(TrackUser(1, "key"));
    trackers.Track(CorvidServerEvent("id", "label"));
    // FirstRun, TrackUser and CorvidServerEvent leave no call here. The second text needs the x
    // delimiter because its ")" followed by a quote would end a plain raw string.
    EXPECT_EQ(TakeCalls(),
              (Texts{R"(sendView("Tutorial"))",
                     R"x(sendEvent("Click events", "Currency menu", "Sale notification (Private GoldSale)", 12))x",
                     R"(sendEvent("Gold min", "Construction", "cottage", 3))"}));
}

TEST_F(DeviceTest, WithoutTheConsentPluginThePlayerCountsAsInTheEuAndUnasked) {
    // Each missing method has its own default and its own log line, hence three lines for three
    // questions.
    for (const char* method : {"isLocatedInEU", "hasConsent", "getConsentTimeStamp"})
        Bridge().Remove(Classes::ConsentRequester, method);
    EXPECT_TRUE(ConsentRequester::IsLocatedInEU());
    EXPECT_FALSE(ConsentRequester::HasConsent());
    EXPECT_EQ(ConsentRequester::ConsentRequestTimeStamp(), 0);
    EXPECT_EQ(TakeLogged("[AndroidConsentRequester] Failed to obtain "), 3);
}

TEST_F(DeviceTest, IosConsentRequestsShareOneAlertAndItsAnswer) {
    const Texts& messages = ListenForMessages();
    IOSConsentRequester requester;
    // Nothing has defined the alert yet. The failed attempt must not count as an open alert, or
    // the requests below would wait for an answer that never comes.
    EXPECT_THROW(requester.ShowConsentDialog(dialog), BridgeError);

    std::vector<BridgeCallback> alerts;
    Bridge().Define(Classes::IOSConsentPlugin, "ShowConsentAlertInternal", [&](const BridgeCall& call) {
        alerts.push_back(call.Argument<BridgeCallback>(4));
        return BridgeValue();
    });
    requester.ShowConsentDialog(dialog);
    requester.ShowConsentDialog(dialog);
    ASSERT_EQ(alerts.size(), 1u);
    // One answer serves both waiting requests, giving two messages. The second answer finds nobody
    // waiting and is dropped.
    alerts[0]("yes");
    alerts[0]("again");
    EXPECT_EQ(messages, (Texts{"OnConsent:yes", "OnConsent:yes"}));
}

TEST_F(DeviceTest, TheWindowsConsentDialogInsistsUntilAButtonIsPressed) {
    const Texts& messages = ListenForMessages();
    BridgeCallback press;
    Bridge().Define(Classes::WindowsDialog, "Show", [&](const BridgeCall& call) {
        // The answer callback is the argument at index 5 here, but at index 4 in the iOS alert.
        press = call.Argument<BridgeCallback>(5);
        return BridgeValue();
    });
    WSAConsentRequester requester;
    requester.ShowConsentDialog(dialog);
    press("");
    // One Show comes from the request and one from this answer, which brings the dialog up again.
    EXPECT_EQ(TakeCalls().size(), 2u);
    EXPECT_TRUE(requester.IsShowingConsentDialog());
    press("Terms");
    EXPECT_EQ(TakeLogged("WSAConsentRequester: Displays `Terms of Service` in built project of WSA"), 1);
    // Reading the terms makes no further bridge call and gives no consent, yet the dialog still
    // counts as showing.
    EXPECT_EQ(TakeCalls().size(), 0u);
    EXPECT_TRUE(requester.IsShowingConsentDialog());
    EXPECT_FALSE(requester.HasConsent());

    // Five seconds after the Unix epoch, which the time stamp below gives in milliseconds: 5 *
    // 1000 = 5000.
    clock->utcTicks = Clock::UnixEpochTicks + 5 * Clock::TicksPerSecond;
    requester.ShowConsentDialog(dialog);
    press("Accept");
    EXPECT_TRUE(requester.HasConsent() && requester.HasRequestedConsent());
    EXPECT_FALSE(requester.IsShowingConsentDialog());
    EXPECT_EQ(requester.ConsentRequestTimeStamp(), 5000);
    // The two earlier answers sent no message; only the accepting one reaches the listener.
    EXPECT_EQ(messages, Texts{"OnConsent:true"});

    requester.ResetConsent();
    EXPECT_FALSE(requester.HasConsent() || requester.HasRequestedConsent());
    // A reset stores the text "0" rather than leaving the old time stamp.
    EXPECT_EQ(Preferences::GetString("WSA_ConsentRequestTimeStamp"), "0");
}

} // namespace

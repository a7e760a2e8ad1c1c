/*
 * Logs errors and exceptions with an ExceptionReporter in the scene and reads what it posts to a
 * local server. An error is posted and the game goes on, while an exception also leaves a
 * notification, saves the game and quits. Reports runs a few frames before it looks, since posting
 * takes frames to happen. Tests change the settings or the server's reply to reach the other
 * paths.
 */
#include "ServicesFixture.h"

#include "core/storage/Storage.h"
#include "core/storage/StoredValue.h"
#include "engine/base/Encoding.h"
#include "engine/base/Settings.h"
#include "engine/scene/Application.h"
#include "platform/AndroidBridge.h"
#include "platform/NativeClasses.h"
#include "platform/desktop/NotificationFile.h"
#include "services/crash/CrashOnPurpose.h"
#include "services/crash/ExceptionReporter.h"
#include "services/notifications/Notifier.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

using namespace MTR;
using testing::HasSubstr;
using Testing::LoopbackServer;
using testing::StartsWith;

namespace {

class ErrorReportsTest : public Testing::ServicesTest {
protected:
    // The server is a member and so exists before this body runs, which lets its address be set
    // before the reporter is added.
    ErrorReportsTest() {
        Settings::Override("gameApiUrl", server.Url());
        SceneObject::Create("Reporter").AddComponent<ExceptionReporter>();
    }
    // The tests put this word into the messages they log on purpose, so one call can take them
    // from the log.
    ~ErrorReportsTest() override { TakeLogged("trouble"); }

    std::vector<LoopbackServer::Request> Reports() {
        RunFrames(3);
        return server.Requests("/mtr2-google/error.php");
    }

    LoopbackServer server;
};

TEST_F(ErrorReportsTest, AnErrorIsPostedAndTheGameGoesOn) {
    // Neither a warning nor an error marked [EGL] is reported, so the single request must come
    // from the third line.
    Log::Warning("small trouble");
    Log::Error("[EGL] driver trouble");
    Log::Error("trouble");
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0].body, testing::MatchesRegex("uid=.{36}&userId=0&userKey=not-available&game_version=150.1.3"
                                                       "&version_release=.*&referer=&brand=Vantor&device=.*"
                                                       "&manufacturer=.*&model=.*&opengl_details=.*&product=Desktop"
                                                       "&screen_width=1280&screen_height=720&screen_dpi=96"
                                                       "&stacktrace=trouble%0A.+&log=error"));
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(ErrorReportsTest, TheAlternativeHostGetsJson) {
    // Names the loopback address, so that the test's own server counts as the alternative host.
    Settings::Override("jsonReportHost", "127.0.0.1");
    Log::Error("trouble");
    const Json body = Json::Parse(Reports().at(0).body);
    // The JSON values are Base64 text and must be decoded before they can be compared.
    const auto decoded = [&](const char* key) {
        return std::string(AsText(*Encoding::FromBase64(body[key].AsString())));
    };
    EXPECT_THAT(decoded("stack_trace"), StartsWith("trouble\n"));
    EXPECT_THAT(decoded("data"), testing::EndsWith("&screen_dpi=96"));
}

TEST_F(ErrorReportsTest, AnErrorInBuildingAReportStartsNoOther) {
    // Building the report asks for this version, so the failure is itself logged as an exception
    // while a report is under way. It must not start a second report.
    AndroidBridge::Current().Remove(NativeClasses::BuildVersion, "RELEASE");
    Log::Error("trouble");
    EXPECT_EQ(Reports().size(), 1u);
    EXPECT_EQ(TakeLogged("[MTR] Got Exception"), 1);
}

TEST_F(ErrorReportsTest, TheFirstExceptionIsPostedAndLeavesANotificationThatTheQuitKeeps) {
    Log::Exception(std::runtime_error("first trouble"));
    // The first exception already has the game quitting, so this one adds no request.
    Log::Exception(std::runtime_error("second trouble"));
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].fields.at("log"), "exception");
    EXPECT_THAT(reports[0].fields.at("stacktrace"), HasSubstr("first trouble"));
    EXPECT_TRUE(Application::IsQuitRequested());

    // Cancelling after the crash must leave the crash notification in place, or the quit could
    // wipe it out.
    Notifier::CancelAllNotifications();
    ASSERT_EQ(NotificationFile::Read().size(), 1u);
    EXPECT_EQ(NotificationFile::Read()[0].due, DateTime::UtcNow().AddSeconds(3));
}

TEST_F(ErrorReportsTest, ACrashSavesAndQuitsEvenWhenItsReportHangs) {
    awaitsRequests = false;
    server.On("/", LoopbackServer::Reply::Hang());
    // No save is asked for here. The value can be found after the restart only if the crash wrote
    // it to disk.
    Storage::Get(StorageLifecycle::Game).Root().Set("unsaved", 1);
    Log::Exception(std::runtime_error("trouble"));
    // The quit waits for the report at first but has a limit, which falls between 4 and 6 seconds.
    RunSeconds(4);
    EXPECT_FALSE(Application::IsQuitRequested());
    RunSeconds(2);
    EXPECT_TRUE(Application::IsQuitRequested());
    Restart();
    EXPECT_TRUE(Storage::Get(StorageLifecycle::Game).Root().Contains("unsaved"));
}

TEST_F(ErrorReportsTest, WithoutAServerNothingIsGatheredButACrashStillQuits) {
    Settings::Override("gameApiUrl", "");
    Log::Error("trouble");
    // Covers the bridge calls since the fixture began: there are none, so the error collected no
    // device data.
    EXPECT_EQ(TakeCalls(), Testing::Texts{});

    SceneObject::Create("Crash").AddComponent<CrashOnPurpose>();
    // Leaves time for the component to crash by itself and for the quit to follow.
    RunSeconds(10.2);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(TakeLogged("A reference to a missing or removed object was used."), 1);
}

} // namespace

/*
 * Drives the AndroidTool singleton with ad requests, simulated time and bridge messages, and
 * counts the rewards. A request is paid by a timed video or by an AdSuccessCallBack message, and
 * both run the callback stored last for that event.
 */
#include "ServicesFixture.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "services/channel/AndroidTool.h"

using namespace MTR;
using Testing::Texts;

namespace {

class ChannelTest : public Testing::ServicesTest {
protected:
    AndroidTool& tool = AndroidTool::single();
    int rewards = 0;
    const Action<> reward = [this] { ++rewards; };
};

TEST_F(ChannelTest, AVideoAnswersOnceAfterFifteenSecondsWithTheLatestCallback) {
    TakeCalls();
    // The next request replaces this callback, which would fail the test if it ran.
    tool.CallAdEvent(AndroidToolEnum::AddGold, [] { FAIL(); });
    tool.CallAdEvent(AndroidToolEnum::AddGold, reward);
    EXPECT_EQ(TakeCalls(), Texts(2, R"(GameVideo1("2"))"));
    RunSeconds(14.9);
    EXPECT_EQ(rewards, 0);
    RunSeconds(20);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(SceneObject::Find("RewardedVideo"));

    // The callback is kept after the video has paid, so a message still runs it.
    AndroidBridge::SendMessage("AndroidObj", "AdSuccessCallBack", "2");
    EXPECT_EQ(rewards, 2);
}

TEST_F(ChannelTest, TheBackKeyClosesAVideoWithoutRewardAndReachesNobodyElse) {
    tool.CallAdEvent(AndroidToolEnum::AddCur, reward);
    RunSeconds(5);
    Input::PostKey(Key::Escape);
    RunFrames();
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    // Goes past the fifteen seconds, when an open video would have paid.
    RunSeconds(20);
    EXPECT_EQ(rewards, 0);
}

TEST_F(ChannelTest, AnAnswerThatNobodyWaitsForIsLoggedAndDropped) {
    int exceptions = 0;
    Trackable counter;
    Log::MessageReceived().Add(&counter, [&](LogType type, auto&) { exceptions += type == LogType::Exception; });
    {
        // The callback is bound to hud and lapses with it at the closing brace.
        Trackable hud;
        tool.CallAdEvent(AndroidToolEnum::AddGold, {&hud, reward});
    }
    for (const char* message : {"1", "2", "3", "-1", "gold"})
        AndroidBridge::SendMessage("AndroidObj", "AdSuccessCallBack", message);
    EXPECT_EQ(TakeLogged("此委托没有数据AddCur"), 1);
    EXPECT_EQ(TakeLogged("[AndroidTool]"), 4);
    EXPECT_EQ(rewards + exceptions, 0);
}

} // namespace

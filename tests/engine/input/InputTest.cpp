/*
 * Posts input between frames and checks what each frame then reports. Events wait in a queue, and
 * a frame stops taking them where one more would hide a change from the game, so quick input
 * spreads over several frames in its order.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace Vantor {
namespace {

using InputTest = Testing::EngineTest;

TEST_F(InputTest, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input::PostMouseMove({10, 20});
    Input::PostMouseButton(MouseButton::Left, true);
    Input::PostMouseButton(MouseButton::Left, false);
    Input::PostMouseMove({300, 300});

    RunFrames();
    EXPECT_TRUE(Input::GetMouseButtonDown() && Input::GetMouseButton() && !Input::GetMouseButtonUp());
    RunFrames();
    EXPECT_TRUE(Input::GetMouseButtonUp() && !Input::GetMouseButton());
    // The later move waits for the third frame, so the release is seen where it happened.
    EXPECT_EQ(Input::MousePosition(), (Vector2{10, 20}));
    RunFrames();
    EXPECT_FALSE(Input::GetMouseButtonUp());
    EXPECT_EQ(Input::MousePosition(), (Vector2{300, 300}));
}

TEST_F(InputTest, EachTouchGoesThroughItsPhases) {
    Input::PostTouch({1, {5, 5}, TouchPhase::Began});
    Input::PostTouch({2, {9, 9}, TouchPhase::Began});
    Input::PostTouch({1, {5, 5}, TouchPhase::Ended});

    using enum TouchPhase;
    // Two touches can begin in the same frame, but the end of touch 1 waits for the next. After
    // that frame the touch is gone.
    for (const std::vector<TouchPhase>& expected : {std::vector{Began, Began}, {Ended, Stationary}, {Stationary}}) {
        RunFrames();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::Touches())
            phases.push_back(touch.phase);
        EXPECT_EQ(phases, expected);
    }
}

TEST_F(InputTest, QuickTypingKeepsItsOrder) {
    Input::PostText("a");
    Input::PostText("b");
    Input::PostKey(Key::Backspace);
    Input::PostKey(Key::Backspace);
    Input::PostText("c");

    std::string seen;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames();
        // Backspace is written before the text, so a frame that took a letter and then a Backspace
        // would show them reversed and fail.
        seen += (Input::GetKeyDown(Key::Backspace) ? "<" : "") + Input::TypedText();
    }
    EXPECT_EQ(seen, "ab<<c");
}

} // namespace
} // namespace Vantor

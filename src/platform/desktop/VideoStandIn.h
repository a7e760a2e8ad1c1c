#pragma once

#include "engine/scene/Component.h"

namespace Vantor {

class LabelWidget;
class Widget;

/// Covers the game with a countdown in place of a rewarded video. Its button and the back key close it early.
class VideoStandIn : public Component {
public:
    static constexpr int Seconds = 15;

    /// `watched` runs once, if the countdown reaches its end. Does nothing while another is playing.
    static void Play(Action<> watched);

    explicit VideoStandIn(Action<> watched) : watched(std::move(watched)) {}

    void OnCreate() override;
    void OnFrame() override;

private:
    void BuildScreen();
    void ShowTimeLeft();
    void TakeBackKey();
    void Close();

    Action<> watched;
    /// Unscaled time, which stands still while the window is minimised.
    double startTime = 0;
    Ref<LabelWidget> countdown;
    Ref<Widget> progress;
};

} // namespace Vantor

/*
 * Derives a button's state and look from two pointer flags and whether the component is enabled.
 * The pointer callbacks set the flags, State ranks them, and CurrentLook turns the result into a
 * scale, a brightness and a sprite suffix. A click goes to the shared event first and then to the
 * button's own.
 */
#include "engine/widgets/ButtonWidget.h"

#include "engine/base/Process.h"
#include "engine/widgets/SpriteWidget.h"

#include <utility>

namespace Vantor {
namespace {

/// In units, so that a wide button moves no more than a small one.
constexpr float HoverGrowth = 6;
constexpr float PressShrinkage = 4;
constexpr float PressedBrightness = 0.92f;
constexpr float SmallestSide = 64;

struct ClickListeners {
    Event<ButtonWidget&> anyClicked;
};

} // namespace

void ButtonWidget::OnDeactivate() {
    // Otherwise a button deactivated while pressed would still count as pressed when it comes
    // back.
    hovered = false;
    pressed = false;
}

ButtonState ButtonWidget::State() const {
    if (!IsEnabled())
        return ButtonState::Disabled;
    if (pressed)
        return ButtonState::Pressed;
    return hovered ? ButtonState::Hover : ButtonState::Normal;
}

ButtonWidget::Look ButtonWidget::CurrentLook() const {
    const ButtonState state = State();
    if (state == ButtonState::Normal || !reacts)
        return {};
    if (state == ButtonState::Disabled)
        return greyWhenDisabled ? Look{.greyscale = true, .spriteSuffix = "_disabled"} : Look{};

    // Dividing by the longer side keeps the growth fixed in units: at 300 wide, the hover scale is
    // 1.02, which adds 6. Sides below 64 count as 64, which limits the scaling of tiny buttons.
    const Vector2 size = Object().GetComponent<Widget>()->Size();
    const float side = std::max({size.x, size.y, SmallestSide});
    if (state == ButtonState::Hover)
        return {.scale = 1 + HoverGrowth / side, .spriteSuffix = "_hover"};
    return {.scale = 1 - PressShrinkage / side, .brightness = PressedBrightness, .spriteSuffix = "_pressed"};
}

SpriteWidget& ButtonWidget::Target() const {
    return *(target ? target : Ref<SpriteWidget>(Object().GetComponent<SpriteWidget>()));
}

const std::string& ButtonWidget::NormalSprite() const {
    return Target().SpriteName();
}

void ButtonWidget::SetNormalSprite(const std::string& spriteName) {
    Target().SetSpriteName(spriteName);
}

Event<ButtonWidget&>& ButtonWidget::AnyClicked() {
    return Process::State<ClickListeners>().anyClicked;
}

void ButtonWidget::OnPointerUp(bool clicked) {
    // The flag is cleared even if the release is no click, and a release without a press raises
    // nothing.
    if (!std::exchange(pressed, false) || !clicked)
        return;
    AnyClicked()(*this);
    Clicked();
}

} // namespace Vantor

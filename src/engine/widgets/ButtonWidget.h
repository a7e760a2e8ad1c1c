#pragma once

#include "engine/base/Event.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/Widget.h"

namespace Vantor {

class SpriteWidget;

enum class ButtonState { Normal, Hover, Pressed, Disabled };

/// Makes its object's widget clickable, and gives the object and its children the look of its state: larger under
/// the mouse, smaller and darker while pressed, grey while this component is disabled. Where the atlases
/// have the object's sprite with "_hover", "_pressed" or "_disabled" appended, that one is drawn.
class ButtonWidget : public Component, public PointerHandler {
public:
    struct Look {
        float scale = 1;
        float brightness = 1;
        bool greyscale = false;
        std::string_view spriteSuffix;
    };

    void OnDeactivate() override;

    ButtonState State() const;
    Look CurrentLook() const;

    /// The picture of `target`, which by default is the sprite widget on the button's own object.
    const std::string& NormalSprite() const;
    void SetNormalSprite(const std::string& spriteName);

    /// Raised for a click on any button, before that button's own event: for the click sound.
    static Event<ButtonWidget&>& AnyClicked();

    bool TakesPointer() const override { return IsActiveAndEnabled(); }
    void OnPointerHover(bool over) override { hovered = over; }
    void OnPointerDown(Vector2) override { pressed = true; }
    void OnPointerUp(bool clicked) override;

    Event<> Clicked;
    Ref<SpriteWidget> target;
    /// Off for a click area that should not move or change, such as the dimmed space around a popup.
    bool reacts = true;
    bool greyWhenDisabled = true;

private:
    SpriteWidget& Target() const;

    bool hovered = false;
    bool pressed = false;
};

} // namespace Vantor

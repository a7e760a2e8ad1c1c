#pragma once

#include "engine/base/Event.h"
#include "engine/widgets/LabelWidget.h"
#include "engine/widgets/PointerHandler.h"

namespace Vantor {

/// A line of text that the player types, after a press on its object's widget. A press elsewhere ends the typing.
class TextInput : public Component, public PointerHandler {
public:
    void OnCreate() override;
    void OnDeactivate() override { SetFocused(false); }
    void OnFrame() override;

    const std::string& Value() const { return value; }
    void SetValue(std::string text);

    bool IsFocused() const { return focused; }
    void SetFocused(bool focus);

    bool TakesPointer() const override { return IsActiveAndEnabled(); }
    void OnPointerDown(Vector2) override { SetFocused(true); }

    Event<> Changed;
    /// Enter was pressed.
    Event<> Submitted;
    Ref<LabelWidget> label;
    /// Optional: a hint that shows while the field is empty, and a sibling of the label that blinks after the text.
    Ref<Widget> placeholder;
    Ref<Widget> caret;
    bool isPassword = false;
    int characterLimit = 64;

private:
    void OnAnyPress(Widget* widget);
    void ReadKeys();
    void Show();

    std::string value;
    bool focused = false;
    double lastEditTime = 0;
};

} // namespace Vantor

/*
 * Gathers typed text into `value` while focused, and shows it through the label, placeholder and
 * caret. Edits go through `SetValue`, which cleans and limits the text and raises `Changed` only
 * for a real difference. Enter, or a press on any other object or on none, takes the focus away.
 */
#include "engine/widgets/TextInput.h"

#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/WidgetRoot.h"

namespace Vantor {
namespace {

// One whole cycle, shown for the first half and hidden for the second.
constexpr double BlinkSeconds = 1;

} // namespace

void TextInput::OnCreate() {
    PointerRouter::Current().Pressed.Add(this, &TextInput::OnAnyPress);
    Show();
}

void TextInput::OnFrame() {
    if (focused)
        ReadKeys();
    // Checked after reading the keys, since Enter may just have ended the focus.
    if (!focused || !caret)
        return;
    // Counted from the last edit, so the caret stays visible while typing.
    caret->SetEnabled(std::fmod(Time::Unscaled() - lastEditTime, BlinkSeconds) < BlinkSeconds / 2);
    const Rect text = label->TextRect();
    const float x = label->Metrics().rightToLeft ? text.x - caret->Width() : text.Max().x + caret->Width();
    caret->Object().SetLocalPosition(label->Object().LocalPosition() + Vector3{x, text.Center().y});
}

void TextInput::SetValue(std::string text) {
    // Removes control characters such as line breaks. The byte must be unsigned: the bytes of
    // longer UTF-8 characters are 128 and up, and as negative numbers they would be erased too.
    std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
    // Cut before the comparison, so typing at the limit changes nothing and raises nothing.
    text = Utf8::Truncate(text, characterLimit);
    if (text == value)
        return;
    value = std::move(text);
    lastEditTime = Time::Unscaled();
    Show();
    Changed();
}

void TextInput::SetFocused(bool focus) {
    if (focus == focused)
        return;
    focused = focus;
    lastEditTime = Time::Unscaled();
    const auto* root = Object().GetComponentInParent<WidgetRoot>();
    Input::SetTextEntry(focus, root && label ? root->ToScreen().Box(label->WorldRect()) : Rect{});
    Show();
}

void TextInput::OnAnyPress(Widget* widget) {
    if (!widget || &widget->Object() != &Object())
        SetFocused(false);
}

void TextInput::ReadKeys() {
    SetValue(value + Input::TypedText());
    if (Input::GetKeyDown(Key::Backspace) && !value.empty())
        SetValue(Utf8::Truncate(value, Utf8::Length(value) - 1));
    if (Input::GetKeyDown(Key::Enter)) {
        // Focus goes first, so a listener to `Submitted` can take it again and keep it.
        SetFocused(false);
        Submitted();
    }
}

void TextInput::Show() {
    std::string shown = isPassword ? "" : value;
    // One dot for each character, not each byte.
    for (int i = 0; isPassword && i < Utf8::Length(value); ++i)
        shown += "•";
    if (label)
        label->SetText(std::move(shown));
    if (placeholder)
        placeholder->SetEnabled(value.empty() && !focused);
    if (caret)
        caret->SetEnabled(focused);
}

} // namespace Vantor

#pragma once

#include "app/screens/Gui.h"
#include "app/screens/Kit.h"
#include "ui/layout/UIEncapsulate.h"
#include "ui/popups/PopupBaseState.h"

namespace MTR::Kit {

/// What every popup has: the dimmed screen, a window of paper, a ribbon with the title, and a close button.
struct PopupFrame {
    /// Keep content this far inside the window's edges.
    static constexpr Margins Inset{32, 56, 32, 42};

    /// Builds it in a layer. It is not bound to anything: that is for `Popup`, or a popup outside the machine.
    static PopupFrame Build(SceneObject& layer, Vector2 size, const std::string& titleKey);

    /// Sends the clicks to the view and gives it the tweens.
    void Bind(PopupBaseView& view) const;
    /// In the top left corner, opposite the close button.
    ButtonWidget& AddBackButton(Action<> onClick) const;
    /// At the bottom; it closes the popup.
    ButtonWidget& AddOkButton(PopupBaseView& view) const;
    /// Keeps something of that height centred above the window's bottom edge.
    void PinToBottom(SceneObject& object, float height = ButtonSize.y) const;
    /// A centred row that the window grows around, with `roomBelow` to spare.
    UIEncapsulate& AddGrowingRow(float roomBelow) const;

    /// The parent for the content, with (0, 0) in its middle.
    SceneObject& window;
    /// The window's widget. The title and the corner buttons follow its size.
    SpriteWidget& paper;
    /// The ribbon hides with it, and while it is empty.
    LabelWidget& title;
    ButtonWidget& closeButton;
    ButtonWidget& overlay;
    /// Played forwards to open and backwards to close.
    std::vector<Ref<Tween>> tweens;
};

template <class StateType, class ViewType>
struct PopupParts : PopupFrame {
    StateType& state;
    ViewType& view;
};

/// A popup's state and view, with its frame at "/GUI/<name>/Window". Without a key, the view sets the title.
///
///     auto popup = Kit::Popup<SettingsPopupState, SettingsPopupView>(gui, "SettingsPopup", {640, 520}, "settings");
///     Kit::Button(popup.window, "NewGameButton", Hue::Red, "new_game", {0, -180}, {&popup.view,
///     &View::OnNewGameClicked});
template <class StateType, class ViewType>
PopupParts<StateType, ViewType> Popup(Gui& gui, const std::string& name, Vector2 size,
                                      const std::string& titleKey = {}) {
    const auto [state, view] = gui.AddScreen<StateType, ViewType>(name, Gui::PopupDepth);
    PopupParts<StateType, ViewType> popup{PopupFrame::Build(view.Object(), size, titleKey), state, view};
    popup.Bind(view);
    return popup;
}

} // namespace MTR::Kit

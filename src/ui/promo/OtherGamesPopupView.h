/*
 * Starts the list at its reset position on each activation, and draws it one step above the
 * popup's panel.
 */
#pragma once

#include "engine/widgets/ScrollView.h"
#include "ui/popups/PopupBaseView.h"

namespace MTR {

class OtherGamesPopupView : public PopupBaseView {
public:
    using PopupBaseView::Open;

    void OnActivate() override { Scrollview->ResetPosition(); }
    void Open() override {
        PopupBaseView::Open();
        // With the popup's panel at depth 10, the list gets 11.
        Scrollview->Object().GetComponent<PanelWidget>()->depth = popupPanel->depth + 1;
    }

    Ref<ScrollView> Scrollview;
    /// Shown while the list has no games.
    Ref<SceneObject> emptyNote;
};

} // namespace MTR

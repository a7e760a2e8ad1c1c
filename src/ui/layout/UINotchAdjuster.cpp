/*
 * Moves the left or right edge of a container inward by the notch size, depending on the
 * orientation, with the offsets kept at the first activation as the base.
 */
#include "ui/layout/UINotchAdjuster.h"

#include "engine/render/Screen.h"

#include <utility>

namespace MTR {

void UINotchAdjuster::OnCreate() {
    _currentOrientation = ScreenOrientation();
}

void UINotchAdjuster::OnActivate() {
    // A later activation must not store offsets that are already indented.
    if (std::exchange(_initialized, true))
        return;
    _initialLeftAnchorAbsolute = _container->left.value().absolute;
    _initialRightAnchorAbsolute = _container->right.value().absolute;
    if (_hasNotch)
        Indent();
}

void UINotchAdjuster::OnFrame() {
    if (_hasNotch && std::exchange(_currentOrientation, ScreenOrientation()) != ScreenOrientation())
        Indent();
}

UINotchAdjuster::Orientation UINotchAdjuster::ScreenOrientation() {
    return Screen::Width() >= Screen::Height() ? Orientation::LandscapeLeft : Orientation::Portrait;
}

void UINotchAdjuster::Indent() {
    const bool notchIsLeft = _currentOrientation == Orientation::LandscapeLeft;
    // Starting from the stored offsets keeps repeated calls from adding up: an offset of 10 and a
    // notch of 40 give 50 each time.
    _container->left->absolute = _initialLeftAnchorAbsolute + float(notchIsLeft ? _notchSize : 0);
    _container->right->absolute = _initialRightAnchorAbsolute - float(notchIsLeft ? 0 : _notchSize);
    _container->Apply();
}

} // namespace MTR

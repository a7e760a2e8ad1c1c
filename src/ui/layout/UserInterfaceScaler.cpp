/*
 * Derives the UI root's virtual height from the screen, after checking that both the root and the
 * native bindings can be had.
 */
#include "ui/layout/UserInterfaceScaler.h"

#include "core/interfaces/MultiplatformManager.h"
#include "engine/base/Math.h"
#include "engine/render/Screen.h"

namespace MTR {

void UserInterfaceScaler::OnFirstFrame() {
    root = Object().GetComponent<WidgetRoot>();
    if (!root)
        return Log::Warning("Could not find the UI root.");
    if (!MultiplatformManager::Instance().makeNativeBindings)
        return Log::Warning("Could not find MultiplatformManager.");
    UpdateScale();
}

void UserInterfaceScaler::UpdateScale() {
    const float pixelHeight = float(Screen::Height());
    // The stored height starts at -1, so the first call gets past this.
    if (Math::Approximately(pixelHeight, previousPixelHeight))
        return;
    INativeBindings& device = MultiplatformManager::Instance().NativeBindings();
    const float scale = device.DeviceFormFactor() == DeviceFormFactor::Phone ? PhoneScale : TabletScale;
    // At the default scales, 2400 pixels and density 3 give 1.25 * 800 = 1000 on a phone and 800
    // otherwise.
    if (const float density = device.Density(); density > 0)
        root->virtualHeight = Math::Round(scale * (pixelHeight / density));
    previousPixelHeight = pixelHeight;
}

} // namespace MTR

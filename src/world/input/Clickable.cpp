/*
 * Passes taps on to the object's own event while one switch, shared by all objects and on at
 * first, allows it; other taps are dropped.
 */
#include "world/input/Clickable.h"

#include "engine/base/Process.h"

namespace KestrelEngine {
namespace {

struct TapSwitch {
    bool _clickable = true;
};

} // namespace

void Clickable::SetClickable(bool clickable) {
    Process::State<TapSwitch>()._clickable = clickable;
}

void Clickable::OnClick(SceneObject& target) const {
    if (Process::State<TapSwitch>()._clickable)
        OnClickEvent(target);
}

} // namespace KestrelEngine

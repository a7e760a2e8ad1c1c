/*
 * On the first frame it gets or adds an audio source and listens to the object's Clickable, and
 * each tap then plays the sound once if sound effects are on.
 */
#include "life/settings/MTRPlayOnClick.h"

#include "life/settings/MTRSettings.h"
#include "world/input/Clickable.h"

namespace MTR {

void MTRPlayOnClick::OnFirstFrame() {
    cachedAudio = Object().GetOrAddComponent<AudioSource>();
    Clickable::Instance(*this).OnClickEvent.Add(this, &MTRPlayOnClick::OnClickEvent);
}

void MTRPlayOnClick::OnRemoved() {
    // The Clickable may already be gone at removal.
    if (Clickable* clickable = Clickable::InstanceIfAvailable(*this))
        clickable->OnClickEvent.Remove(this, &MTRPlayOnClick::OnClickEvent);
}

void MTRPlayOnClick::OnClickEvent(SceneObject&) {
    if (MTRSettings::Instance().SoundEffectsEnabled())
        cachedAudio->PlayOneShot(SoundFx);
}

} // namespace MTR

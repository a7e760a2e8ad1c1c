#pragma once

union SDL_Event;

namespace Vantor {

/// Hands a mouse, touch or keyboard event to `Input`, and ignores any other. `density` is the number of real pixels to
/// one of the window system's.
void PostInputEvent(const SDL_Event& event, float density);

} // namespace Vantor

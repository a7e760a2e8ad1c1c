#pragma once

/// The running program, as the game and its host (a window, or the headless driver) both see it.
namespace Vantor::Application {

/// Asks the host for a normal quit after this frame.
void Quit();
bool IsQuitRequested();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

bool KeepsScreenAwake();
void SetKeepScreenAwake(bool keepAwake);

// For the host

bool IsPaused();
/// Tells the components of a change. The host runs no frames while paused.
void SetPaused(bool paused);
/// Gives the components their quit moment and removes every object.
void Shutdown();

} // namespace Vantor::Application

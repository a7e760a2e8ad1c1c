#pragma once

#include "engine/base/Geometry.h"
#include "engine/host/HeadlessHost.h"
#include "engine/input/Input.h"

#include <optional>
#include <stdexcept>

namespace Vantor {
class SceneObject;
}

namespace Testing {

/// A move that a player could not make; the message says why.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game without a window, through the same input and hit-testing as a player. The game starts with the
/// first move, so the seed, date, size and settings can be chosen before it. Each move runs the few frames it needs.
class Driver {
public:
    static constexpr std::uint64_t DefaultSeed = 1;

    Driver(std::shared_ptr<Vantor::VirtualClock> clock, std::function<void()> startGame);

    /// Starts the game if need be, and runs its first frame.
    Vantor::HeadlessHost& Host();
    /// A normal quit, if it was started.
    void Quit();

    // Time

    /// Longer frames (up to a third of a second) get through a long wait sooner.
    void Wait(double seconds, double frameSeconds = Vantor::HeadlessHost::FrameSeconds);
    /// `what` names the condition in the error when time runs out.
    void WaitUntil(const std::function<bool()>& condition, const std::string& what, double mostSeconds = 30);
    void WaitUntilTappable(const std::string& nameOrPath, double mostSeconds = 30);
    /// Only the wall clock moves.
    void Skip(double seconds) { clock->Skip(seconds); }
    void SetDate(const std::string& isoUtc);
    void SetPaused(bool paused);

    // Moves. The camera is moved first when something in the world is out of reach.

    /// An object by its name, the end of its path ("Shop/CloseButton") or its whole path. Of several, the first that
    /// can be reached.
    void Tap(const std::string& nameOrPath);
    void Tap(Vantor::SceneObject& object);
    void TapCell(int u, int v);
    void DragCell(int fromU, int fromV, int toU, int toV);
    /// In screen pixels from the bottom left.
    void TapAt(Vantor::Vector2 point);
    void Drag(Vantor::Vector2 from, Vantor::Vector2 to);
    /// Where the mouse is, or in the middle of the screen before its first move.
    void Wheel(float notches);
    void Type(const std::string& text);
    void Press(Vantor::Key key);

    // What the player sees

    /// Right now, without moving the camera.
    bool CanTap(const std::string& nameOrPath);
    /// Paths: the interface, then the world.
    std::vector<std::string> Tappable();
    std::vector<std::string> VisibleTexts();
    /// Some visible text contains it.
    bool Shows(const std::string& text);
    void Shot(const std::string& file);

private:
    /// The host, if the game can take input.
    Vantor::HeadlessHost& Listening();
    /// Runs frames until the game has seen all input, and one more for its answer.
    void Deliver();

    std::shared_ptr<Vantor::VirtualClock> clock;
    std::function<void()> startGame;
    std::optional<Vantor::HeadlessHost> host;
};

} // namespace Testing

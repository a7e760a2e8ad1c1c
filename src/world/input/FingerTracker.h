#pragma once

#include "core/Namespaces.h"
#include "engine/input/Input.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>

namespace KestrelEngine {

enum class FingerPhase { Began, Moved, Ended };

/// A finger on the screen, or the mouse with its button down. Positions are pixels and times are real seconds.
struct Finger {
    static constexpr int InvalidFingerID = -1;
    static constexpr int MouseFingerID = std::numeric_limits<int>::max();
    static constexpr int VelocityBufferSize = 5;

    /// In pixels per second; zero for the mouse, which records none.
    Vector2 AverageVelocity() const;
    void RecordVelocity();

    int id = InvalidFingerID;
    FingerPhase phase = FingerPhase::Began;
    Vector2 startPosition;
    double startPositionTime = 0;
    Vector2 previousPosition;
    double previousPositionTime = 0;
    Vector2 currentPosition;
    double currentPositionTime = 0;
    std::array<Vector2, VelocityBufferSize> velocities;
    int velocityIndex = -1;
    int velocityCount = 0;
    float distance = 0;
    /// It has gone too far to be a tap.
    bool hasMoved = false;
    std::int64_t lastSeenFrameIndex = 0;
};

/// Follows up to two fingers from frame to frame: `Read`, look at `Fingers`, then `EndFrame`.
class FingerTracker {
public:
    /// In inches.
    static constexpr float MinMovementDistance = 0.15f;
    static constexpr float MinMouseMovementDistance = 0.12f;

    /// Presses outside `area` are ignored, and so is the mouse while the screen is touched.
    void Read(const Rect& area, float dpi);
    /// In place of `Read`, while input goes elsewhere: all fingers end, to be dealt with in the next frame that reads.
    void Interrupt();
    /// Forgets the fingers that have ended.
    void EndFrame();

    std::span<const Finger> Fingers() const { return {fingers.data(), fingerCount}; }
    /// -1 when it is not tracked.
    int IndexOfFingerID(int id) const;
    const Finger* Find(int id) const;

    bool NewTouchDetected() const { return _newTouchDetected; }
    bool ActiveTouches() const { return _activeTouches; }

private:
    void ReadTouch(const Touch& touch, const Rect& area, float dpi);
    void ReadMouse(const Rect& area, float dpi);
    Finger* Add(int id, Vector2 position, const Rect& area);
    Finger* Tracked(int id);

    std::array<Finger, 2> fingers;
    std::size_t fingerCount = 0;
    std::int64_t currentFrameIndex = 0;
    bool _newTouchDetected = false;
    bool _activeTouches = false;
};

} // namespace KestrelEngine

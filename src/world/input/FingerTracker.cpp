/*
 * Keeps the fingers now on the screen, and the mouse as one more, in a fixed array whose first
 * fingerCount slots are in use. Read updates them once a frame from the touches, and from the
 * mouse when no touch is active. Ended fingers stay listed until EndFrame, so that their end can
 * be seen in between; Read, use and EndFrame must follow in that order.
 */
#include "world/input/FingerTracker.h"

#include "engine/scene/Time.h"

namespace KestrelEngine {
namespace {

void Follow(Finger& finger, Vector2 position) {
    finger.currentPosition = position;
    finger.currentPositionTime = Time::Real();
    finger.distance = (position - finger.startPosition).Length();
}

// Only Began becomes Moved, so a finger already ended in this read stays Ended. hasMoved stays set
// even when the finger returns to its start.
void MarkMoved(Finger& finger) {
    finger.hasMoved = true;
    if (finger.phase == FingerPhase::Began)
        finger.phase = FingerPhase::Moved;
}

} // namespace

Vector2 Finger::AverageVelocity() const {
    Vector2 sum;
    for (int i = 0; i < velocityCount; ++i)
        sum += velocities[i];
    return velocityCount > 0 ? sum / float(velocityCount) : sum;
}

void Finger::RecordVelocity() {
    const auto seconds = float(currentPositionTime - previousPositionTime);
    // Reads without elapsed time would divide by zero, so they leave no sample.
    if (seconds <= 0)
        return;
    velocityIndex = (velocityIndex + 1) % VelocityBufferSize;
    velocities[velocityIndex] = (currentPosition - previousPosition) / seconds;
    velocityCount = std::min(velocityCount + 1, VelocityBufferSize);
}

void FingerTracker::Read(const Rect& area, float dpi) {
    ++currentFrameIndex;
    _newTouchDetected = _activeTouches = false;
    for (const Touch& touch : Input::Touches())
        ReadTouch(touch, area, dpi);

    // A touch can vanish without ever ending.
    for (Finger& finger : std::span(fingers.data(), fingerCount))
        if (finger.id != Finger::MouseFingerID && finger.lastSeenFrameIndex < currentFrameIndex)
            finger.phase = FingerPhase::Ended;

    // ReadMouse sets no lastSeenFrameIndex, which is why the check above passes over the mouse.
    if (!_activeTouches)
        ReadMouse(area, dpi);
}

void FingerTracker::ReadTouch(const Touch& touch, const Rect& area, float dpi) {
    const bool began = touch.phase == TouchPhase::Began;
    const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // Both flags are set before the finger is looked up, so touches outside the area count too.
    _newTouchDetected |= began;
    _activeTouches |= !ended;

    // A touch that Add refused finds no slot later either, so it stays ignored until it ends, even
    // if it slides into the area.
    Finger* finger = began ? Add(touch.fingerId, touch.position, area) : Tracked(touch.fingerId);
    if (!finger)
        return;
    if (ended)
        finger->phase = FingerPhase::Ended;
    finger->lastSeenFrameIndex = currentFrameIndex;
    Follow(*finger, touch.position);
    if (finger->distance > dpi * MinMovementDistance)
        MarkMoved(*finger);
    finger->RecordVelocity();
}

void FingerTracker::ReadMouse(const Rect& area, float dpi) {
    Finger* mouse = nullptr;
    if (Input::GetMouseButtonDown())
        mouse = Add(Finger::MouseFingerID, Input::MousePosition(), area);
    else if (Input::GetMouseButton() || Input::GetMouseButtonUp())
        mouse = Tracked(Finger::MouseFingerID);
    if (!mouse)
        return;

    if (Input::GetMouseButtonUp())
        mouse->phase = FingerPhase::Ended;
    Follow(*mouse, Input::MousePosition());
    if (mouse->distance >= dpi * MinMouseMovementDistance)
        MarkMoved(*mouse);
}

Finger* FingerTracker::Add(int id, Vector2 position, const Rect& area) {
    if (fingerCount == fingers.size() || !area.Contains(position))
        return nullptr;
    Finger& finger = fingers[fingerCount++];
    finger = {.id = id};
    finger.startPosition = finger.previousPosition = position;
    finger.startPositionTime = finger.previousPositionTime = Time::Real();
    return &finger;
}

void FingerTracker::Interrupt() {
    _newTouchDetected = _activeTouches = false;
    // The fingers keep their slots until EndFrame drops them.
    for (Finger& finger : fingers)
        finger.phase = FingerPhase::Ended;
}

void FingerTracker::EndFrame() {
    std::size_t kept = 0;
    // Each finger is copied before a slot is written, and the kept ones move up in order: of A, B
    // and C with B ended, A and C end up in slots 0 and 1. A pointer from Find may then show
    // another finger.
    for (Finger finger : Fingers()) {
        if (finger.phase == FingerPhase::Ended)
            continue;
        finger.previousPosition = finger.currentPosition;
        finger.previousPositionTime = finger.currentPositionTime;
        fingers[kept++] = finger;
    }
    fingerCount = kept;
    std::fill(fingers.begin() + kept, fingers.end(), Finger{});
}

int FingerTracker::IndexOfFingerID(int id) const {
    for (std::size_t slot = 0; slot < fingerCount; ++slot)
        if (fingers[slot].id == id)
            return int(slot);
    return -1;
}

const Finger* FingerTracker::Find(int id) const {
    const int slot = IndexOfFingerID(id);
    return slot < 0 ? nullptr : &fingers[slot];
}

Finger* FingerTracker::Tracked(int id) {
    const int slot = IndexOfFingerID(id);
    return slot < 0 ? nullptr : &fingers[slot];
}

} // namespace KestrelEngine

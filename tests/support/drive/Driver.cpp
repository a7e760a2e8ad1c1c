/*
 * Turns a test's moves into posted input events and runs frames of a headless game until they are
 * handled. The host is created on first use, so whatever is set up before then applies from the
 * first frame. Input moves first pass `Listening`, which refuses a game that has quit or is
 * paused; they then find a pixel through `Aim`, post events and let `Deliver` run the frames.
 * Queries only need `Host`, so they also work while the game is paused.
 */
#include "support/drive/Driver.h"

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/render/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Application.h"
#include "engine/widgets/WidgetQuery.h"
#include "support/drive/Aim.h"

using namespace Vantor;

namespace Testing {
namespace {

constexpr int DragSteps = 12;
// Long enough for a list to forget the drag's speed, so that it stays where it was left.
constexpr double DragRestSeconds = 0.2;

/// Screen points for both, with the camera moved between them if that is what it takes.
std::pair<Vector2, Vector2> ReachBoth(Vector2 first, Vector2 second) {
    // Both points are worked out under the same camera, since a drag cannot use pixels from two
    // different views. The second attempt centers the camera halfway between them. `TapCell`
    // passes one point twice.
    std::string whyNot;
    for (const bool moveCamera : {false, true}) {
        if (moveCamera)
            Aim::CenterCameraOn((first + second) / 2);
        const auto from = Aim::At(first, whyNot), to = Aim::At(second, whyNot);
        if (from && to)
            return {*from, *to};
    }
    throw DriveError("Cannot reach the cell: " + whyNot);
}

std::optional<Vector2> ReachAny(const std::vector<SceneObject*>& objects, bool moveCamera, std::string& whyNot) {
    for (const SceneObject* object : objects) {
        // Only colliders stand in the world, so for an object without one the camera stays where
        // it is.
        if (const auto* collider = object->GetComponent<Collider2D>(); collider && moveCamera)
            Aim::CenterCameraOn(collider->bounds().center.XY());
        if (const auto point = Aim::At(*object, whyNot))
            return point;
    }
    return {};
}

Vector2 Reach(const std::vector<SceneObject*>& objects, const std::string& name) {
    std::string whyNot = "no active object has that name";
    // Every object is tried in the current view before the camera moves for any of them, so one
    // that is already in reach wins over an earlier one that is not. With an empty list the first
    // reason stands.
    for (const bool moveCamera : {false, true})
        if (const auto point = ReachAny(objects, moveCamera, whyNot))
            return *point;
    throw DriveError("Cannot tap " + name + ": " + whyNot);
}

} // namespace

Driver::Driver(std::shared_ptr<VirtualClock> virtualClock, std::function<void()> startGame)
    : clock(std::move(virtualClock)), startGame(std::move(startGame)) {
    // Seeded here and not at the first frame, so that a later `Random::Seed` before the first move
    // still counts.
    Random::Seed(DefaultSeed);
}

HeadlessHost& Driver::Host() {
    if (!host)
        host.emplace(clock, startGame).Step();
    return *host;
}

HeadlessHost& Driver::Listening() {
    if (Host().HasQuit())
        throw DriveError("The game has quit");
    if (Application::IsPaused())
        throw DriveError("The game is paused");
    return *host;
}

void Driver::Quit() {
    if (host)
        host->Quit();
}

void Driver::Wait(double seconds, double frameSeconds) {
    HeadlessHost& game = Host();
    // Rounded to whole frames: 1 second in frames of 0.3 gives 3 frames, or 0.9 seconds. Zero
    // seconds run no further frame, but `Host` has started the game by then.
    for (auto frames = std::llround(seconds / frameSeconds); frames > 0; --frames)
        game.Step(frameSeconds);
}

void Driver::WaitUntil(const std::function<bool()>& condition, const std::string& what, double mostSeconds) {
    // The condition may look at the scene, so the game must be running before it is first asked.
    Host();
    // The condition is asked before the time is checked, so one that comes true in the very last
    // frame still counts.
    for (const double end = clock->RealSeconds() + mostSeconds; !condition(); host->Step())
        if (clock->RealSeconds() >= end)
            throw DriveError("Waited in vain for " + what);
}

void Driver::WaitUntilTappable(const std::string& nameOrPath, double mostSeconds) {
    WaitUntil([&] { return CanTap(nameOrPath); }, nameOrPath, mostSeconds);
}

void Driver::SetDate(const std::string& isoUtc) {
    const std::optional<DateTime> date = DateTime::TryParse(isoUtc);
    if (!date)
        throw DriveError("Not a date: " + isoUtc);
    // Does not start the game, so a date can be set for its first frame.
    clock->utcTicks = date->Ticks();
}

void Driver::SetPaused(bool paused) {
    // Not `Listening`, which would throw in a paused game and make it impossible to resume.
    Host();
    Application::SetPaused(paused);
}

void Driver::Deliver() {
    // Input may itself quit or pause the game; the loop then ends even if events are left. `host`
    // must exist already, which callers ensure through `Listening`.
    while (Input::HasPendingEvents() && !host->HasQuit() && !Application::IsPaused())
        host->Step();
    host->Step();
}

void Driver::Tap(const std::string& nameOrPath) {
    // `TapAt` checks this too, but only after its argument has been worked out, and the search
    // needs a running game.
    Listening();
    TapAt(Reach(Aim::Matching(nameOrPath), nameOrPath));
}

void Driver::Tap(SceneObject& object) {
    TapAt(Reach({&object}, object.Path()));
}

void Driver::TapCell(int u, int v) {
    Listening();
    const Vector2 center = Aim::CellCenter(u, v);
    TapAt(ReachBoth(center, center).first);
}

void Driver::DragCell(int fromU, int fromV, int toU, int toV) {
    Listening();
    const auto [from, to] = ReachBoth(Aim::CellCenter(fromU, fromV), Aim::CellCenter(toU, toV));
    Drag(from, to);
}

void Driver::TapAt(Vector2 point) {
    Listening();
    // The pointer moves first, so that the press lands on the point and not where the mouse was
    // before.
    Input::PostMouseMove(point);
    Input::PostMouseButton(MouseButton::Left, true);
    Input::PostMouseButton(MouseButton::Left, false);
    Deliver();
}

void Driver::Drag(Vector2 from, Vector2 to) {
    Listening();
    Input::PostMouseMove(from);
    Input::PostMouseButton(MouseButton::Left, true);
    // The game sees the press at the starting point before the pointer leaves it.
    Deliver();
    for (int step = 1; step <= DragSteps; ++step) {
        // One frame for each step, so that the game sees a movement and not a jump: 120 pixels are
        // covered in 12 moves of 10. The last step lands exactly on `to`.
        Input::PostMouseMove(Lerp(from, to, float(step) / DragSteps));
        host->Step();
    }
    Wait(DragRestSeconds);
    Input::PostMouseButton(MouseButton::Left, false);
    Deliver();
}

void Driver::Wheel(float notches) {
    Listening();
    if (!Rect::Between({}, Screen::Size()).Contains(Input::MousePosition()))
        Input::PostMouseMove(Screen::Size() / 2);
    Input::PostWheel({0, notches});
    Deliver();
}

void Driver::Type(const std::string& text) {
    Listening();
    if (!Input::IsTextEntryActive())
        throw DriveError("No text field has the focus");
    Input::PostText(text);
    Deliver();
}

void Driver::Press(Key key) {
    Listening();
    Input::PostKey(key);
    Deliver();
}

bool Driver::CanTap(const std::string& nameOrPath) {
    Host();
    std::string whyNot;
    return ReachAny(Aim::Matching(nameOrPath), false, whyNot).has_value();
}

std::vector<std::string> Driver::Tappable() {
    Host();
    std::vector<std::string> paths;
    for (const WidgetQuery::TapTarget& target : WidgetQuery::TapTargets())
        paths.push_back(target.object->Path());
    std::string whyNot;
    // Colliders that share an object with a widget are left out, because `Aim::At` would judge
    // them as widgets, and those were listed above.
    for (const Collider2D* collider : SceneObject::FindAll<Collider2D>())
        if (!collider->Object().GetComponent<Widget>() && Aim::At(collider->Object(), whyNot))
            paths.push_back(collider->Object().Path());
    return paths;
}

std::vector<std::string> Driver::VisibleTexts() {
    Host();
    std::vector<std::string> texts;
    for (const LabelWidget* label : WidgetQuery::VisibleLabels())
        texts.push_back(label->Text());
    return texts;
}

bool Driver::Shows(const std::string& text) {
    return std::ranges::any_of(VisibleTexts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

void Driver::Shot(const std::string& file) {
    Host();
    TakeScreenshot().SavePng(file);
}

} // namespace Testing

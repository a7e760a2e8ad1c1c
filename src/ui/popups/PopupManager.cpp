/*
 * Decides whether a requested popup opens now or waits. `Submit` notes what caused the request,
 * then has it opened or puts it in a deque from which `OpenNextPopup` takes one request a step.
 * Both ways end in `OpenPopupNow`, which switches the state machine first and then runs the
 * request's callback on the popup. Scoped counters, raised and lowered by `Count`, hold the queue
 * or mark the work inside as news or as an answer. Messages bind their texts into the callback
 * through `FillWith`.
 */
#include "ui/popups/PopupManager.h"

#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "ui/popups/GenericPopupState.h"

#include <utility>

namespace MTR {
namespace {

// The first two suppressed steps in a row stay quiet; the third logs, and so does each later one
// until a step gets through.
constexpr int MostSuppressedSteps = 2;

/// A request made in such a frame answers the player, even when it has to wait for the popup the same tap closed.
bool PlayerActsThisFrame() {
    // A tap counts when the button or finger is lifted, Escape when it goes down.
    const auto lifted = [](const Touch& touch) { return touch.phase == TouchPhase::Ended; };
    return Input::GetMouseButtonUp() || Input::GetKeyDown(Key::Escape) || std::ranges::any_of(Input::Touches(), lifted);
}

/// Gives a callback that calls `UpdateInfo` with the picture and copies of the other arguments.
template <class... Args>
PopupManager::PopupOpened<GenericPopupState> FillWith(const PopupManager::MessagePicture& picture, Args... args) {
    // Captures by value, because the request may still be waiting when the caller's strings are
    // gone.
    return [=](GenericPopupState& popup) { popup.UpdateInfo(picture.name, picture.sprite, args...); };
}

} // namespace

// Without a manager nothing is counted, and the work in the scope still runs.
PopupManager::Count::Count(int PopupManager::*counter) : manager(InstanceIfAvailable()), counter(counter) {
    if (manager)
        ++(manager.Get()->*counter);
}

PopupManager::Count::~Count() {
    if (manager)
        --(manager.Get()->*counter);
}

void PopupManager::BeforeWaitingPopups(const std::function<void()>& work) {
    {
        // The block ends this hold before the queue is tried, as `OpenNextPopup` opens nothing
        // while `holds` is above zero. For the same reason a call nested in another hold leaves
        // the queue waiting.
        const QueueHold hold;
        work();
    }
    // Suppression is tested here too, so that this try does not add to `suppressedPopups`.
    if (PopupManager* manager = InstanceIfAvailable(); manager && manager->_popupsMayOpen && !manager->SuppressQueue())
        manager->OpenNextPopup();
}

void PopupManager::AsNews(const std::function<void()>& work) {
    const Count making(&PopupManager::newsBeingMade);
    work();
}

void PopupManager::AsAnswer(const std::function<void()>& work) {
    const Count answering(&PopupManager::answersBeingMade);
    work();
}

bool PopupManager::AnswersThePlayerNow() {
    const PopupManager* manager = InstanceIfAvailable();
    // News wins, whichever scope is the outer one: with both counters at 1 the result is false,
    // even in the frame of a tap.
    if (manager && manager->newsBeingMade > 0)
        return false;
    return (manager && manager->answersBeingMade > 0) || PlayerActsThisFrame();
}

void PopupManager::OnCreate() {
    SingletonComponent::OnCreate();
    if (!_isValidNewInstance)
        return;
    _popupsMayOpen = true;
    // The last scene may have ended with popups open.
    PopupBaseView::PopupCount() = 0;
}

void PopupManager::SetPopupsMayOpen(bool mayOpen) {
    _popupsMayOpen = mayOpen;
    if (mayOpen)
        OpenNextPopup();
}

void PopupManager::SetSuppressQueue(bool suppress) {
    _popupsAreSuppressed = suppress;
    if (suppress)
        OpenNextPopup();
}

bool PopupManager::Submit(PopupRequest request, QueueEnd end) {
    // Settled now, because the tap and the scopes may be over by the time a waiting request opens.
    request.answersThePlayer = AnswersThePlayerNow();
    // A tap may bring news at the back, such as a level-up; only what is asked for within `AsAnswer` answers there.
    request.byItself = newsBeingMade > 0 || (end == QueueEnd::Back && answersBeingMade == 0);
    const bool started = fsm->CurrentState;
    // Reports a class that the machine does not have now, while the requester is still known.
    if (started)
        fsm->GetState(request.requestedState);
    if (started && _popupsMayOpen) {
        OpenPopupNow(request);
        return true;
    }
    // Front requests end up in reverse order of arrival: with C waiting, A and then B put in front
    // leave B, A, C.
    scheduledRequests.insert(end == QueueEnd::Front ? scheduledRequests.begin() : scheduledRequests.end(),
                             std::move(request));
    return false;
}

// Opens at most one popup. An empty queue counts as no suppressed step, and a hold or a machine
// without a current state leaves the request in its place.
void PopupManager::OpenNextPopup() {
    if (scheduledRequests.empty())
        return;
    if (_popupsAreSuppressed) {
        if (++suppressedPopups > MostSuppressedSteps)
            Log::Warning("Are you quite sure you intended to suppress the popup queue for so long? Maybe you forgot "
                         "to revert the suppress functionality?");
        return;
    }
    if (holds > 0 || !fsm->CurrentState)
        return;
    suppressedPopups = 0;
    PopupRequest request = std::move(scheduledRequests.front());
    scheduledRequests.pop_front();
    // A front request made outside a tap left `Submit` with `byItself` false; having waited, it
    // now counts as coming up by itself.
    request.byItself |= !request.answersThePlayer;
    OpenPopupNow(request);
}

// A request for the popup that is already current is dropped, along with its callback. The
// callback is also skipped if the switch did not take, since it expects its popup to be current.
void PopupManager::OpenPopupNow(const PopupRequest& request) {
    State* state = fsm->FindState(request.requestedState);
    if (fsm->IsCurrentState(state))
        return;
    fsm->SwitchState(state);
    if (!fsm->IsCurrentState(state))
        return Log::Warning("State change unsuccessfull! PopupManager may have become corrupted");
    // The player's hand may be on its way to a button that the popup now covers.
    if (auto* view = request.byItself ? dynamic_cast<PopupBaseView*>(state->View.Get()) : nullptr)
        view->CameUpByItself();
    request.callback(*state);
}

bool PopupManager::PopupIsOpen() const {
    return dynamic_cast<PopupBaseState*>(fsm->CurrentState.Get());
}

// Each round finishes a popup that is already closing, or tells an open one to close, until the
// current state is no popup. The queue is held meanwhile, since a waiting popup that opened on the
// return to the HUD would be closed by the next round.
void PopupManager::CloseRecursive(bool animated) {
    BeforeWaitingPopups([&] {
        while (auto* popup = dynamic_cast<PopupBaseState*>(fsm->CurrentState.Get())) {
            if (popup->Closed())
                popup->FinishClose();
            else
                popup->ClosePopup({}, animated, true);
            // A popup that has nowhere to go back to would otherwise hold the loop for ever.
            if (fsm->CurrentState == popup)
                return Log::Error("CloseRecursive: " + ClassName(typeid(*popup)) + " cannot go back.");
        }
    });
}

void PopupManager::CloseAll() {
    for (PopupBaseView* view : SceneObject::FindAll<PopupBaseView>())
        view->PopupState()->ClosePopup();
}

void PopupManager::ShowOverlay() {
    overlay->SetActive(true);
}

void PopupManager::HideOverlay() {
    overlay->SetActive(false);
    // Rewound and enabled while hidden, so that the next `ShowOverlay` finds them at their start.
    for (Tween* tween : overlay->GetComponents<Tween>()) {
        tween->ResetToBeginning();
        tween->SetEnabled(true);
    }
}

void PopupManager::ShowOkCancelPopup(const std::string& sprite, const std::string& title, const std::string& body,
                                     Action<> okButtonAction, const Action<>& cancelButtonAction) {
    // An OK without an action must not fall back on the close action, which here means "cancel".
    const Action<> ok = [okButtonAction = std::move(okButtonAction)] { okButtonAction(); };
    RequestFirstGenericPopup(sprite, title, body, Localization::Get("ok"), Localization::Get("cancel"), ok,
                             cancelButtonAction, cancelButtonAction);
}

void PopupManager::ShowInfoPopup(const std::string& title, const std::string& body) {
    RequestFirstGenericPopup("", title, body, Localization::Get("ok"), "");
}

void PopupManager::RequestGenericPopup(const MessagePicture& sprite, const std::string& title, const std::string& body,
                                       const std::string& greentext, const std::string& redtext,
                                       Action<> greenButtonAction, Action<> redButtonAction, Action<> closeAction,
                                       bool dismissable) {
    RequestPopup<GenericPopupState>(FillWith(sprite, title, body, greentext, redtext, std::move(greenButtonAction),
                                             std::move(redButtonAction), std::move(closeAction), dismissable));
}

void PopupManager::RequestFirstGenericPopup(const MessagePicture& sprite, const std::string& title,
                                            const std::string& body, const std::string& greentext,
                                            const std::string& redtext, Action<> greenButtonAction,
                                            Action<> redButtonAction, Action<> closeAction, bool dismissable) {
    RequestFirstPopup<GenericPopupState>(FillWith(sprite, title, body, greentext, redtext, std::move(greenButtonAction),
                                                  std::move(redButtonAction), std::move(closeAction), dismissable));
}

// Before the machine has a current state the contents wait as a front request, so the returned
// popup may not show them yet. A current generic popup is refilled without a switch; otherwise it
// is filled only if the switch succeeds.
GenericPopupState* PopupManager::ShowOrUpdateGenericPopup(const Sprite& sprite, const std::string& title,
                                                          const std::string& body, const std::string& greentext,
                                                          const std::string& redtext, Action<> greenButtonAction,
                                                          Action<> redButtonAction, Action<> closeAction,
                                                          bool dismissable) {
    const auto fill = FillWith(sprite, title, body, greentext, redtext, std::move(greenButtonAction),
                               std::move(redButtonAction), std::move(closeAction), dismissable);
    auto* popup = fsm->Object().GetComponentInChildren<GenericPopupState>();
    if (!fsm->CurrentState) {
        RequestFirstPopup<GenericPopupState>(fill);
    } else if (fsm->IsCurrentState(popup) || fsm->SwitchState<GenericPopupState>()) {
        fill(*popup);
    }
    return popup;
}

} // namespace MTR

/*
 * Runs the popup queue and the state machine under it inside a driven game, one rule to a test:
 * stacking, waiting, suppression, closing and mistakes. The fixture hands Build to GameTest as a
 * callback, so a test sets its options first and then touches the game through Popups(), Fsm() or
 * Settle(). Popups asked for while Home is current open at once, and others wait until Home is
 * entered again. Tests wait with Settle() where an animation must end, and check at once where the
 * result must not depend on it.
 */
#include "app/screens/PopupFrame.h"
#include "app/screens/Screens.h"
#include "support/drive/GameTest.h"
#include "ui/popups/GenericPopupState.h"
#include "ui/popups/PopupManager.h"

namespace MTR {
namespace {

/// Stands at the bottom of the stack and drives the queue, as the HUD does.
struct Home : State {
    // Entering Home lets waiting popups open and leaving it stops them, so a request made under
    // another state stays queued.
    void Enter(State*) override { PopupManager::Instance()->SetPopupsMayOpen(true); }
    void Leave(State*) override { PopupManager::Instance()->SetPopupsMayOpen(false); }
};
struct Placing : State {};
struct Lower : PopupBaseState {};
struct Upper : PopupBaseState {};
struct Unregistered : PopupBaseState {};

class PopupsTest : public Testing::GameTest {
protected:
    // The base is constructed before the fields below, so Build must run later than this
    // constructor. It reads startOnPopup and beforeFirstFrame, which tests set in their bodies.
    PopupsTest() : GameTest([this] { Build(); }) {}

    void Build() {
        Gui::Build([this](Gui& gui) {
            gui.startState = gui.AddScreen<Home, GUIView>("Home", 0).first;
            gui.AddScreen<Placing, GUIView>("Placing", 0);
            Lower& lower = Kit::Popup<Lower, PopupBaseView>(gui, "Lower", {400, 300}).state;
            if (startOnPopup)
                gui.startState = &lower;
            Kit::Popup<Upper, PopupBaseView>(gui, "Upper", {400, 300});
            Screens::AddMessagePopups(gui);
        });
        // Runs after the screens and popups exist, so a hook may already request one of them.
        beforeFirstFrame();
    }

    PopupManager& Popups() {
        // Host() comes before Instance(), so that the game is up when the manager is asked for.
        game->Host();
        return *PopupManager::Instance();
    }
    FiniteStateMachine& Fsm() { return *Popups().fsm; }
    // typeid looks through the reference at the real class, so this names the concrete state. A
    // null current state would throw std::bad_typeid.
    std::string Current() { return ClassName(typeid(*Fsm().CurrentState.Get())); }
    Action<> Note(const std::string& word) {
        // Captures the word by value, as the action may run long after the argument is gone. Words
        // are appended, so an action that runs twice shows up as "closedclosed".
        return [this, word] { notes += word; };
    }
    /// Also long enough for the closing one to fade out and a message that then came up by itself to take taps.
    void Settle() { game->Wait(PopupBaseView::ByItselfSeconds + 0.35); }
    void Escape() {
        game->Press(Key::Escape);
        Settle();
    }
    int DepthOf(const char* layer) { return Popups().Object().FindChild(layer)->GetComponent<PanelWidget>()->depth; }

    Action<> beforeFirstFrame;
    bool startOnPopup = false;
    std::string notes;
};

TEST_F(PopupsTest, StackedPopupsRiseAndReturnOneByOne) {
    EXPECT_TRUE(Popups().RequestPopup<Lower>());
    Fsm().SwitchState<Upper>();
    Settle();
    EXPECT_EQ(DepthOf("Lower"), Gui::PopupDepth + 100);
    EXPECT_EQ(DepthOf("Upper"), Gui::PopupDepth + 200);
    // The lower popup is still open here, but the one above it must keep taps from reaching it.
    EXPECT_FALSE(game->CanTap("Lower/Window/CloseButton"));

    game->Tap("Upper/Overlay");
    Settle();
    EXPECT_EQ(Current(), "Lower");
    Escape();
    EXPECT_EQ(Current(), "Home");
    EXPECT_EQ(PopupBaseView::PopupCount(), 0);
    EXPECT_EQ(DepthOf("Upper"), Gui::PopupDepth);
}

// Lower opens at once and the other three wait. Each info popup goes to the front of the queue, so
// the order becomes late front, early front, back, and the fourth Escape reaches Home.
TEST_F(PopupsTest, WaitingRequestsOpenOnePerReturnWithTheLatestFrontOneFirst) {
    Popups().RequestPopup<Lower>();
    Popups().RequestGenericPopup("", "", "back", "", "");
    Popups().ShowInfoPopup("", "early front");
    Popups().ShowInfoPopup("", "late front");
    // The lower one came up by itself, and takes no Escape at once.
    Settle();
    for (const char* body : {"late front", "early front", "back"}) {
        Escape();
        EXPECT_TRUE(game->Shows(body)) << body;
    }
    Escape();
    EXPECT_EQ(Current(), "Home");
}

TEST_F(PopupsTest, ASuppressedQueueWaitsForTheNextReturn) {
    Popups().RequestPopup<Lower>();
    EXPECT_FALSE(Popups().RequestPopup<Upper>());
    Popups().SetSuppressQueue(true);
    Popups().CloseRecursive();
    EXPECT_EQ(Popups().SuppressedPopups(), 2);
    Popups().SetSuppressQueue(false);
    Settle();
    EXPECT_EQ(Current(), "Home");
    // Lifting the suppression opens nothing by itself. Home has to be entered again, hence the
    // round trip through Placing.
    Fsm().SwitchState<Placing>();
    Fsm().SwitchState<Home>();
    EXPECT_EQ(Current(), "Upper");
}

TEST_F(PopupsTest, EachWayOutOfAMessageRunsItsOneAction) {
    const std::pair<const char*, const char*> ways[] = {
        {"GreenButton", "green"}, {"RedButton", "red"}, {"CloseButton", "close"}, {"Overlay", "close"}};
    for (const auto& [button, action] : ways) {
        notes.clear();
        Popups().RequestGenericPopup("gold", "Title", "Body", "Yes", "No", Note("green"), Note("red"), Note("close"));
        Settle();
        game->Tap(button);
        EXPECT_TRUE(game->Tappable().empty()) << "a closing popup takes no clicks";
        // Escape is pressed while the popup is still closing. Had it run the close action as well,
        // notes would read "greenclose" instead of "green".
        Escape();
        EXPECT_EQ(notes, action);
    }
}

TEST_F(PopupsTest, AMessageThatCannotBeDismissedClosesOnlyByItsButton) {
    Popups().RequestGenericPopup("", "", "[b]From the server", "Yes", "", {}, {}, {}, false);
    Settle();
    game->Tap("Overlay");
    Escape();
    // The markup is shown as plain characters, and the empty title and second button label add no
    // text.
    EXPECT_EQ(game->VisibleTexts(), (std::vector<std::string>{"[b]From the server", "Yes"}));
    EXPECT_FALSE(game->CanTap("CloseButton"));
    game->Tap("GreenButton");
    Settle();
    EXPECT_EQ(Current(), "Home");
}

TEST_F(PopupsTest, ASwitchDuringAClosingAnimationFinishesTheCloseFirst) {
    Fsm().SwitchState<Lower>()->ClosePopup(Note("closed"));
    Popups().RequestPopup<Upper>();
    Fsm().SwitchState<Placing>();
    // Checked before any waiting: the switch itself must finish the close. The same check after
    // Settle() shows that the animation does not run the action again.
    EXPECT_EQ(notes, "closed");
    Settle();
    EXPECT_EQ(Current(), "Placing");
    EXPECT_EQ(PopupBaseView::PopupCount(), 0);
    EXPECT_EQ(notes, "closed");

    Fsm().SwitchState<Home>();
    EXPECT_EQ(Current(), "Upper");
}

TEST_F(PopupsTest, CloseRecursiveGetsPastAClosingPopupAndSparesWaitingOnes) {
    Fsm().SwitchState<Lower>();
    Fsm().SwitchState<Upper>()->ClosePopup(Note("closed"));
    Popups().ShowInfoPopup("", "Level up");
    Popups().CloseRecursive();
    // Lower and Upper are gone by now. The one popup counted is the waiting message, which opened
    // on the return to Home.
    EXPECT_EQ(PopupBaseView::PopupCount(), 1);
    Settle();
    EXPECT_EQ(notes, "closed");
    EXPECT_TRUE(game->Shows("Level up"));
}

TEST_F(PopupsTest, ACoveredPopupThatClosesGoesBackOnceUncovered) {
    Lower* lower = Fsm().SwitchState<Lower>();
    Fsm().SwitchState<Upper>();
    // Closing the covered popup leaves Upper current. One Escape then goes back two steps, past
    // Lower to Home.
    lower->ClosePopup(Note("closed"));
    Settle();
    EXPECT_EQ(Current(), "Upper");
    Escape();
    EXPECT_EQ(Current(), "Home");
    EXPECT_EQ(notes, "closed");
    EXPECT_EQ(PopupBaseView::PopupCount(), 0);
}

TEST_F(PopupsTest, CloseRecursiveStopsAtAPopupWithNowhereToGoBackTo) {
    // With a popup as the start state there is no earlier state to return to. Both calls report
    // that, but the null switch is logged once.
    startOnPopup = true;
    Popups().CloseRecursive(false);
    Popups().CloseRecursive(false);
    EXPECT_EQ(Current(), "Lower");
    EXPECT_EQ(TakeLogged("Cannot switch to a null state."), 1);
    EXPECT_EQ(TakeLogged("CloseRecursive: Lower cannot go back."), 2);
}

TEST_F(PopupsTest, ARequestBeforeTheFirstFrameIsKept) {
    // Has to be set before Settle(), the first call here that touches the game.
    beforeFirstFrame = [] { PopupManager::Instance()->ShowInfoPopup("", "Welcome"); };
    Settle();
    EXPECT_TRUE(game->Shows("Welcome"));
}

TEST_F(PopupsTest, MistakesAreLoggedAndChangeNothing) {
    EXPECT_EQ(Fsm().SwitchState<Unregistered>(), nullptr);
    // The request is accepted although the state is missing, so the log is what tells of the
    // mistake: once for the switch and once for this request.
    EXPECT_TRUE(Popups().RequestPopup<Unregistered>());
    EXPECT_EQ(TakeLogged("Requested state Unregistered does not exist."), 2);
    EXPECT_EQ(TakeLogged("Cannot switch to a null state."), 1);
    EXPECT_EQ(Fsm().SwitchState<Home>(), Fsm().CurrentState.Get());
    EXPECT_EQ(TakeLogged("FSM is already in state Home and cannot switch."), 1);

    Popups().ShowOkCancelPopup("no_such_icon", "", "Body", {});
    EXPECT_EQ(TakeLogged("Could not find a sprite with key \"no_such_icon\""), 1);
}

} // namespace
} // namespace MTR

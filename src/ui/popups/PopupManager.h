#pragma once

#include "core/economy/Currencies.h"
#include "core/services/SingletonComponent.h"
#include "engine/render/Sprite.h"
#include "ui/fsm/FiniteStateMachine.h"
#include "ui/shop/ShopType.h"

#include <deque>

namespace MTR {

class GenericPopupState;
class ExchangeDeal;

/// Decides when a requested popup opens: at once on the HUD, and otherwise one for each return to it.
///
///     PopupManager::Instance()->RequestFirstPopup<BuildingPopupState>(
///         {this, [this](BuildingPopupState& popup) { popup.SetBuilding(this); }});
class PopupManager : public SingletonComponent<PopupManager> {
public:
    /// Fills the popup, which is open and current by then.
    template <class T>
    using PopupOpened = Action<T&>;

    /// A picture for a message: an icon's name, or a sprite.
    struct MessagePicture {
        MessagePicture(const char* name) : name(name) {}
        MessagePicture(std::string name) : name(std::move(name)) {}
        MessagePicture(Sprite sprite) : sprite(std::move(sprite)) {}

        std::string name;
        Sprite sprite;
    };

private:
    /// Counts itself in one of the manager's counters for as long as it lives.
    class Count {
    public:
        explicit Count(int PopupManager::*counter);
        Count(const Count&) = delete;
        Count& operator=(const Count&) = delete;
        ~Count();

    private:
        Ref<PopupManager> manager;
        int PopupManager::*counter;
    };

public:
    /// While one exists, a return to the HUD opens no waiting popup.
    class QueueHold {
    public:
        QueueHold() : count(&PopupManager::holds) {}

    private:
        Count count;
    };

    /// Runs `work` with the queue held. If the player is on the HUD after it, the next waiting popup opens.
    static void BeforeWaitingPopups(const std::function<void()>& work);
    /// Runs `work` as the game's own news: what it asks for comes up by itself, at whichever end of the queue.
    static void AsNews(const std::function<void()>& work);
    /// Runs `work` as what answers the player's own tap or Escape: what it asks for takes taps as soon as it has come
    /// in, at whichever end of the queue, and also when it has to wait for the HUD. News made within stays news.
    static void AsAnswer(const std::function<void()>& work);
    /// Whether what is asked for now answers the player: in the frame of a tap or Escape, or within `AsAnswer`, and not
    /// within `AsNews`. A popup closed so carries it to what its close's callback asks for.
    static bool AnswersThePlayerNow();

    void OnCreate() override;

    // The queue

    /// True while the HUD is current. Setting it opens the next waiting popup.
    bool PopupsMayOpen() const { return _popupsMayOpen; }
    void SetPopupsMayOpen(bool mayOpen);
    /// Keeps waiting popups waiting; new requests on the HUD still open. Clearing it opens nothing.
    bool SuppressQueue() const { return _popupsAreSuppressed; }
    void SetSuppressQueue(bool suppress);
    /// How many steps of the queue in a row were suppressed.
    int SuppressedPopups() const { return suppressedPopups; }

    /// True when it opened at once; otherwise it waits at the back of the queue.
    template <class T>
    bool RequestPopup(PopupOpened<T> callback = {}) {
        return Submit(MakeRequest<T>(std::move(callback)), QueueEnd::Back);
    }

    /// The same, at the front.
    template <class T>
    bool RequestFirstPopup(PopupOpened<T> callback = {}) {
        return Submit(MakeRequest<T>(std::move(callback)), QueueEnd::Front);
    }

    // Closing

    /// The confirm bar is no popup.
    bool PopupIsOpen() const;
    /// Closes the whole stack of popups within the call. Waiting popups are not part of it.
    void CloseRecursive(bool animated = true);
    void CloseAll();

    void ShowOverlay();
    void HideOverlay();

    // Messages. Their texts are shown literally, and an empty one hides its title or button.

    void ShowOkCancelPopup(const std::string& sprite, const std::string& title, const std::string& body,
                           Action<> okButtonAction, const Action<>& cancelButtonAction = {});
    void ShowInfoPopup(const std::string& title, const std::string& body);
    void RequestGenericPopup(const MessagePicture& sprite, const std::string& title, const std::string& body,
                             const std::string& greentext, const std::string& redtext, Action<> greenButtonAction = {},
                             Action<> redButtonAction = {}, Action<> closeAction = {}, bool dismissable = true);
    void RequestFirstGenericPopup(const MessagePicture& sprite, const std::string& title, const std::string& body,
                                  const std::string& greentext, const std::string& redtext,
                                  Action<> greenButtonAction = {}, Action<> redButtonAction = {},
                                  Action<> closeAction = {}, bool dismissable = true);
    /// Past the queue: refills the generic popup if it is current, and else opens it over whatever is.
    GenericPopupState* ShowOrUpdateGenericPopup(const Sprite& sprite, const std::string& title, const std::string& body,
                                                const std::string& greentext, const std::string& redtext,
                                                Action<> greenButtonAction = {}, Action<> redButtonAction = {},
                                                Action<> closeAction = {}, bool dismissable = true);

    // Shortcuts to particular popups, in PopupShortcuts.cpp

    void ShowReceiveRewardPopup(const Currencies& reward);
    void ShowRatingPopup();
    void OpenShopMenu(ShopType shopType);
    /// `keys` are names of building templates.
    void OpenShopWithBuildings(const std::string& titleKey, const std::vector<std::string>& keys);
    void OpenRoadMenu();
    /// These two open at once, also over another popup.
    void OpenExchangeOffice(const std::vector<ExchangeDeal>& deals);
    /// The callback gets whether the purchase was made, and the amount spent.
    void OpenYouNeedMore(const Currencies& missing, bool enableGoldAsAlternativeForCash,
                         Action<bool, const Currencies&> purchaseCallback);

    Ref<FiniteStateMachine> fsm;
    Ref<SceneObject> overlay;

private:
    enum class QueueEnd { Front, Back };

    struct PopupRequest {
        /// By name, because a request may come before the machine has registered its states.
        std::string requestedState;
        Action<State&> callback;
        /// The game's own news, which the player did not ask for: what waits at the back unless it answers the player,
        /// what `AsNews` asks for, and what waited for the HUD but does not answer the player, which comes up after the
        /// player's tap on what stood there before.
        bool byItself = false;
        bool answersThePlayer = false;
    };

    template <class T>
    static PopupRequest MakeRequest(PopupOpened<T> callback) {
        return {FiniteStateMachine::NameOf<T>(), [callback](State& state) { callback(static_cast<T&>(state)); }};
    }

    bool Submit(PopupRequest request, QueueEnd end);
    void OpenNextPopup();
    void OpenPopupNow(const PopupRequest& request);

    std::deque<PopupRequest> scheduledRequests;
    bool _popupsMayOpen = false;
    bool _popupsAreSuppressed = false;
    int suppressedPopups = 0;
    int holds = 0;
    int newsBeingMade = 0;
    int answersBeingMade = 0;
};

} // namespace MTR

#pragma once

#include "core/storage/Serializing.h"
#include "engine/base/Event.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace Vantor {
class ButtonWidget;
class LabelWidget;
class Widget;
} // namespace Vantor

namespace MTR {

/// The screen before the island: starts a new game when one was asked for, loads the island in the background and lets
/// it appear when the player presses Play.
class MTRLoadingScreen : public Component, public ISerializingListener {
public:
    static constexpr char CHINESE_LANGUAGE_FIX_KEY[] = "ChineseLanguageFix_@2.6.4";
    /// Its record in the `Forever` tree.
    static constexpr char StorageKey[] = "LoadingScreen";

    /// What the record holds, checked as the file loads (see `StoredCheck`).
    static void CheckStored(StoredCheck& check, const StoredDictionary& root);

    /// Say why the loading scene is about to be loaded. The first wipes the city when that scene starts.
    static void MarkNewGame();
    static void MarkReturnToLoadingScreen();

    Ref<LabelWidget> ProgressLabel;
    Ref<LabelWidget> PlayLabel;
    Ref<LabelWidget> VersionLabel;
    Ref<LabelWidget> FriendcodeLabel;
    Ref<ButtonWidget> PlayButton;
    Ref<SceneObject> ChristmasOverlay;
    Ref<SceneObject> SnowOverlay;
    /// Covers the screen during an advertisement.
    Ref<SceneObject> overlay;
    /// Stays up while the city's every file has failed to start: a start that dies says nothing itself.
    Ref<SceneObject> cityNotStartedNotice;
    Ref<Widget> bottomButtonContainer;
    /// Its left edge follows the widest of `_infoBoxWidgets`.
    Ref<Widget> _infoBoxBackground;
    std::vector<Ref<Widget>> _infoBoxWidgets;
    Template _crossSellTemplatePlaystore;
    Ref<Serializing> serializing;

    /// How much of the island is loaded, from 0 to 1.
    Event<float> ProgressChanged;

    int LoadingScreenShownCount() const { return _loadingScreenShownCount; }
    void SetLoadingScreenShownCount(int count);

    void ShowOverlay();
    void HideOverlay();

    void OnPlayClick();
    void OnFacebookClick();
    void OnTwitterClick();
    void OnWebsiteClick();
    void OnWallOfFameClick();
    void OnTermsOfServiceClick();
    void OnPrivacyPolicyClick();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    void OnDeserialize(const StoredDictionary& values) override;
    void OnDeserialized() override;
    void OnSerialize(StoredDictionary& values) override;

private:
    static void SetInitialLanguage();
    static void ActOnReasonForStart();
    void InitInfoBox();
    void InitLoadingBar();
    void AdjustBottomBarButtons();
    void DoneLoading();
    void ShowPlayButton(bool shown);

    Routine InitXSelling(double delay);
    Routine BeginLoad();
    Routine Proceed();

    std::shared_ptr<SceneLoad> loadOperation;
    bool loadingDone = false;
    std::optional<std::string> userKey;
    int _loadingScreenShownCount = 0;
};

} // namespace MTR

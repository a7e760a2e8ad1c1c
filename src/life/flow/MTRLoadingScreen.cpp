/*
 * Runs the screen that comes before the island. The static Mark methods leave a reason for the
 * start in process-wide state; the first frame consumes it, fills the widgets and starts a routine
 * that loads the island scene but holds back its activation. OnFrame turns the load's progress
 * into a percentage and swaps that for the Play button once the load is ready. A press on Play
 * saves and then releases the held scene. The screen also stores a count of its own starts, from
 * which it tells a new install.
 */
#include "life/flow/MTRLoadingScreen.h"

#include "city/economy/MTRGameConstants.h"
#include "core/economy/Formatter.h"
#include "core/settings/InstallVersion.h"
#include "core/settings/NativeGameVersion.h"
#include "core/storage/Storage.h"
#include "core/storage/StoredCheck.h"
#include "core/storage/StoredValue.h"
#include "core/util/FPSCounter.h"
#include "engine/base/Browser.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Preferences.h"
#include "engine/scene/Application.h"
#include "engine/text/Localization.h"
#include "engine/widgets/Anchor.h"
#include "engine/widgets/ButtonWidget.h"
#include "engine/widgets/LabelWidget.h"
#include "engine/widgets/Tween.h"
#include "life/flow/GameInterface.h"
#include "life/flow/SceneNames.h"
#include "life/settings/MTRSettings.h"
#include "online/promo/SingleItemLoadingScreenController.h"
#include "services/analytics/GameEvents.h"
#include "services/analytics/Trackers.h"
#include "services/channel/AndroidTool.h"
#include "ui/language/Language.h"
#include "ui/layout/SystemUIVisibilityUtil.h"

namespace MTR {
namespace {

// The spelling is part of the stored data: under another one an existing count would read as 0,
// and so as a new install.
constexpr char ShownCountKey[] = "LoadingSceenShowCount";
constexpr int FramesPerSecond = 30;
constexpr double CrossSellDelay = 1.5;
/// Long enough for the last change to be drawn before slow work begins.
constexpr double RedrawSeconds = 0.1;
constexpr float BottomButtonShare = 1.f / 3;

// Kept in process state and not in the component, so that it outlasts the change of scene between
// the request and the new loading screen. Both flags false means that nobody marked the start.
struct ReasonForStart {
    bool startNewGame = false;
    bool returningToLoadingScreen = false;
};

} // namespace

void MTRLoadingScreen::MarkNewGame() {
    Process::State<ReasonForStart>().startNewGame = true;
}

void MTRLoadingScreen::MarkReturnToLoadingScreen() {
    Process::State<ReasonForStart>().returningToLoadingScreen = true;
}

void MTRLoadingScreen::OnCreate() {
    Application::SetTargetFrameRate(FramesPerSecond);
    GameInterface::Instance();
    Formatter::Instance().Reset(MTRSettings::Instance().Language().LocaleIdentifier());
    ProgressLabel->SetText("0%");
    SystemUIVisibilityUtil::FixSystemUIVisibility();
    StartRoutine(InitXSelling(CrossSellDelay));
}

// The item is created and initialised before the wait, so the delay holds back just its showing.
Routine MTRLoadingScreen::InitXSelling(double delay) {
    const Ref<SingleItemLoadingScreenController> item =
        _crossSellTemplatePlaystore.Instantiate().GetComponent<SingleItemLoadingScreenController>();
    item->Initialise(MTRGameConstants::XSellAppId(), Localization::Get("ad"));
    co_yield WaitForSeconds(delay);
    item->Show();
}

void MTRLoadingScreen::OnFirstFrame() {
    FPSCounter::Create();
    const bool christmas = MTRSettings::Instance().IsChristmas();
    ChristmasOverlay->SetActive(christmas);
    SnowOverlay->SetActive(christmas);
    SetInitialLanguage();
    ActOnReasonForStart();
    InitInfoBox();
    InitLoadingBar();
    AdjustBottomBarButtons();
    Trackers::Instance().Track(ScreenView("Loadingscreen"));
    StartRoutine(BeginLoad());
}

void MTRLoadingScreen::SetInitialLanguage() {
    Preferences::SetInt(CHINESE_LANGUAGE_FIX_KEY, 1);
    MTRSettings::Instance().SetLanguage(Language::Chinese_Traditional);
}

void MTRLoadingScreen::ActOnReasonForStart() {
    // Taking the reason and leaving an empty one makes it count once. Otherwise the next unmarked
    // start in this process would wipe the city again.
    const ReasonForStart reason = std::exchange(Process::State<ReasonForStart>(), {});
    // A new game wins when both flags are set. Neither kind of marked start is tracked as a first
    // run.
    if (reason.startNewGame)
        Storage::NewGame();
    else if (!reason.returningToLoadingScreen)
        Trackers::Instance().Track(FirstRun());
}

void MTRLoadingScreen::InitInfoBox() {
    userKey = Storage::Get(StorageLifecycle::Player).Root().TryGet<std::string>("userKey");
    // Without a stored key the label is emptied, so the caption does not stand there alone.
    FriendcodeLabel->SetText(userKey ? Format("{0} {1}", Localization::Get("social_your_friendcode"), *userKey) : "");
    VersionLabel->SetText(Format(Localization::Get("your_game_version"), NativeGameVersion::Version()));

    // `std::ranges::max` must not be given an empty range, so without widgets the background keeps
    // its anchor.
    if (!_infoBoxBackground || _infoBoxWidgets.empty())
        return;
    auto& anchor = _infoBoxBackground->Object().GetOrAddComponent<Anchor>();
    // Widths are compared once, here: a text that grows later does not move the anchor to another
    // widget. Of equally wide widgets the first is taken.
    anchor.target = std::ranges::max(_infoBoxWidgets, {}, [](const Ref<Widget>& widget) { return widget->Width(); });
    anchor.Apply();
}

void MTRLoadingScreen::InitLoadingBar() {
    loadingDone = false;
    ShowPlayButton(false);
}

void MTRLoadingScreen::AdjustBottomBarButtons() {
    if (!bottomButtonContainer)
        return;
    std::vector<SceneObject*> buttons = bottomButtonContainer->Object().Children();
    // A hidden button must not be counted, or its share would leave a gap in the row.
    std::erase_if(buttons,
                  [](SceneObject* child) { return !child->IsActiveInHierarchy() || !child->GetComponent<Widget>(); });

    // Centres the row. Two buttons start at 0.5 - (2/3)/2 = 1/6 and span 1/6 to 1/2 and 1/2 to
    // 5/6. Three fill the container from 0 to 1; four would reach from -1/6 to 7/6, past both
    // sides.
    float edge = 0.5f - float(buttons.size()) * BottomButtonShare / 2;
    for (SceneObject* button : buttons) {
        auto& anchor = button->GetOrAddComponent<Anchor>();
        // Replaces the relative part of the side and keeps its absolute offset; a side without an
        // anchor gets the offset 0.
        anchor.left = {edge, anchor.left ? anchor.left->absolute : 0};
        edge += BottomButtonShare;
        anchor.right = {edge, anchor.right ? anchor.right->absolute : 0};
        anchor.Apply();
    }
}

Routine MTRLoadingScreen::BeginLoad() {
    co_yield WaitForSeconds(RedrawSeconds);
    // The city is loaded by now, and so it is known whether the island failed to start from each of its files.
    if (cityNotStartedNotice)
        cityNotStartedNotice->SetActive(Storage::CityFailedFromEveryFile());
    // Until the island has started: one that cannot be played must not be written over its backups.
    Storage::SetSaving(Storage::Saving::AllButTheCity);
    loadOperation = Scenes::LoadInBackground(SceneNames::Island);
    // Set as soon as the load exists, so that the island cannot appear before Play is pressed.
    loadOperation->allowSceneActivation = false;
}

void MTRLoadingScreen::OnFrame() {
    // There is no load until BeginLoad's wait is over. Once loading is done the label is left
    // alone, or the percentage would overwrite the message that OnPlayClick sets.
    if (!loadOperation || loadingDone)
        return;
    // A load whose activation is held counts as finished at ReadyProgress, so progress is measured
    // against that. If it were 0.9, a load at 0.45 would show 50%. The clamp keeps anything beyond
    // it at 100%.
    const float progress = Math::Clamp01(loadOperation->Progress() / SceneLoad::ReadyProgress);
    ProgressLabel->SetText(Format("{0}%", Math::RoundToInt(progress * 100)));
    ProgressChanged(progress);
    if (Math::Approximately(progress, 1))
        DoneLoading();
}

void MTRLoadingScreen::DoneLoading() {
    ShowPlayButton(true);
    loadingDone = true;
}

void MTRLoadingScreen::ShowPlayButton(bool shown) {
    PlayButton->Object().SetActive(shown);
    PlayLabel->Object().SetActive(shown);
    ProgressLabel->Object().SetActive(!shown);
}

void MTRLoadingScreen::OnPlayClick() {
    // Hiding the button first keeps a second press from starting Proceed again during its wait,
    // and brings back the label for the message.
    ShowPlayButton(false);
    ProgressLabel->SetKey("synchronizing");
    StartRoutine(Proceed());
}

Routine MTRLoadingScreen::Proceed() {
    Storage::SaveAll();
    // Gives the message time to be drawn before the scene is activated.
    co_yield WaitForSeconds(RedrawSeconds);
    // The city is loaded by now, and so it is known whether the island failed to start from each of its files.
    if (cityNotStartedNotice)
        cityNotStartedNotice->SetActive(Storage::CityFailedFromEveryFile());
    if (loadOperation)
        loadOperation->allowSceneActivation = true;
}

void MTRLoadingScreen::OnAppPause(bool paused) {
    if (paused) {
        // The system may end a paused app without a call to OnAppQuit, so this can be the last
        // chance to save.
        Storage::SaveAll();
    } else {
        Storage::NewSession();
        SystemUIVisibilityUtil::FixSystemUIVisibility();
    }
}

void MTRLoadingScreen::OnAppQuit() {
    Storage::SaveAll();
}

void MTRLoadingScreen::ShowOverlay() {
    overlay->SetActive(true);
}

void MTRLoadingScreen::HideOverlay() {
    overlay->SetActive(false);
    // Rewinds the tweens and enables them again, so that the next ShowOverlay plays them from the
    // start and not from where they ended.
    for (Tween* tween : overlay->GetComponents<Tween>()) {
        tween->ResetToBeginning();
        tween->SetEnabled(true);
    }
}

void MTRLoadingScreen::OnFacebookClick() {
    Browser::Open(MTRGameConstants::FacebookUrl());
}

void MTRLoadingScreen::OnTwitterClick() {
    Browser::Open(MTRGameConstants::TwitterUrl());
}

void MTRLoadingScreen::OnWebsiteClick() {
    Browser::Open(MTRGameConstants::MakerWebsiteUrl());
}

void MTRLoadingScreen::OnWallOfFameClick() {
    // This handler and the next two go through AndroidTool, where the three above open a page in
    // the browser.
    AndroidTool::single().MoreGame();
}

void MTRLoadingScreen::OnTermsOfServiceClick() {
    AndroidTool::single().Hide();
}

void MTRLoadingScreen::OnPrivacyPolicyClick() {
    AndroidTool::single().KeFu();
}

void MTRLoadingScreen::SetLoadingScreenShownCount(int count) {
    _loadingScreenShownCount = count;
    serializing->Serialize();
}

void MTRLoadingScreen::CheckStored(StoredCheck& check, const StoredDictionary& root) {
    // Every start counts itself before it saves; none would be a new install, whose version record is written afresh.
    if (const auto record = check.Expect<StoredDictionary>(root, StorageKey))
        check.Expect<int>(*record, ShownCountKey, StoredCheck::AtLeast(1));
}

void MTRLoadingScreen::OnDeserialize(const StoredDictionary& values) {
    SetLoadingScreenShownCount(values.Get(ShownCountKey, 0));
}

void MTRLoadingScreen::OnDeserialized() {
    // Must come before the count is raised. On a new install the count is 0, so this passes true
    // and 1 is kept; the next start reads 1 and passes false.
    InstallVersion::Initialise(LoadingScreenShownCount() == 0);
    // Saturates because a count that wrapped to a negative number would fail the check for at
    // least 1.
    SetLoadingScreenShownCount(Math::SaturatingAdd(LoadingScreenShownCount(), 1));
}

void MTRLoadingScreen::OnSerialize(StoredDictionary& values) {
    values.Set(ShownCountKey, LoadingScreenShownCount());
}

} // namespace MTR

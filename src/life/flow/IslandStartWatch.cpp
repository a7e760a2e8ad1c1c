#include "life/flow/IslandStartWatch.h"

#include "core/storage/Storage.h"
#include "engine/base/Process.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/widgets/LabelWidget.h"
#include "ui/popups/PopupBaseView.h"

namespace MTR {
namespace {

struct StartFailure {
    bool failed = false;
};

std::string TwoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

/// A key of the texts, and what fills its "{0}", "{1}"...
struct NoticeText {
    std::string key;
    std::vector<std::string> arguments;
};

/// What the player is told of the city's files at this start: the first that applies, one line each. Every one is
/// taken, as each is given once.
std::optional<NoticeText> TakeSaveNotice() {
    const std::optional<DateTime> saved = Storage::TakeOlderCityOpened();
    const bool damaged = Storage::TakeCityDamaged();
    // Which save was opened tells the player first; else that the one there is could not be read whole.
    if (saved)
        return NoticeText{"older_save_opened", {IslandStartWatch::DescribeSaveTime(*saved)}};
    if (damaged)
        return NoticeText{"damaged_save_kept", {}};
    return std::nullopt;
}

} // namespace

bool IslandStartWatch::StartFailed() {
    return Process::State<StartFailure>().failed;
}

std::string IslandStartWatch::DescribeSaveTime(DateTime utc) {
    const DateTime local = utc.ToLocalTime();
    // Isolated from the sentence's direction (U+2066 to U+2069, in UTF-8), and never broken across lines.
    const std::string leftToRight{char(0xE2), char(0x81), char(0xA6)};
    const std::string popIsolate{char(0xE2), char(0x81), char(0xA9)};
    constexpr char NoBreakSpace[] = "\u00a0";
    return leftToRight + std::to_string(local.Year()) + "-" + TwoDigits(local.Month()) + "-" + TwoDigits(local.Day()) +
           NoBreakSpace + TwoDigits(local.Hour()) + ":" + TwoDigits(local.Minute()) + popIsolate;
}

IslandStartWatch::IslandStartWatch() {
    // A start after a return to the loading screen is watched as the first, also when the one before failed.
    Process::State<StartFailure>().failed = false;
    // Counted as failed until it is over: a start that dies without a word counts as well.
    Storage::CityStartBegins();
    Log::MessageReceived().Add(this, &IslandStartWatch::OnLogMessage);
    Localization::LanguageChanged().Add(this, &IslandStartWatch::OnLanguageChanged);
}

void IslandStartWatch::OnCreate() {
    // The scene is built: from here on only its own objects' moments count.
    created = true;
}

void IslandStartWatch::OnFrame() {
    CountDownSaveNotice();
    if (watching && ++frames >= WatchedFrames) {
        StopWatching();
        Storage::CityStarted();
        Storage::SetSaving(Storage::Saving::Everything);
        // What the press of Play held back: a new city reaches its first file now, not at the first autosave.
        Storage::SaveLifecycle(StorageLifecycle::Game);
        ShowSaveNotice();
    }
}

void IslandStartWatch::OnAppQuit() {
    QuitWatching();
}

void IslandStartWatch::OnRemoved() {
    QuitWatching();
    Localization::LanguageChanged().Remove(this, &IslandStartWatch::OnLanguageChanged);
}

void IslandStartWatch::OnLogMessage(LogType type, const std::string&) {
    if (type != LogType::Exception || !watching || StartFailed() || !IsOwnStart())
        return;
    // The failure counted when the start began stays.
    Storage::SetSaving(Storage::Saving::Nothing);
    StopWatching();
    // A scene that is not whole cannot show the notice: the game closes as after a crash, and writes nothing.
    if (!created)
        return;
    Process::State<StartFailure>().failed = true;
    if (failureNotice)
        failureNotice->SetActive(true);
}

bool IslandStartWatch::IsOwnStart() const {
    const Component* running = Stage::Current().RunningMoment();
    // Nothing else runs while the scene is built; after that, a server's answer or a timer runs in no moment.
    if (!running)
        return !created;
    return !running->Object().IsKeptAcrossScenes();
}

void IslandStartWatch::QuitWatching() {
    // A quit, or the scene's end, before the start was over: the player left, and the city did not fail.
    if (watching)
        Storage::CityStartQuit();
    StopWatching();
}

void IslandStartWatch::StopWatching() {
    if (std::exchange(watching, false))
        Log::MessageReceived().Remove(this, &IslandStartWatch::OnLogMessage);
}

void IslandStartWatch::ShowSaveNotice() {
    std::optional<NoticeText> text = TakeSaveNotice();
    if (!text || !saveNotice || !saveNoticeText)
        return;
    saveNoticeText->SetKey(std::move(text->key), std::move(text->arguments));
    saveNotice->SetActive(true);
    saveNoticeLeft = SaveNoticeSeconds;
}

void IslandStartWatch::CountDownSaveNotice() {
    // Beneath a popup it is not being read.
    if (!saveNoticeLeft || PopupBaseView::PopupCount() > 0)
        return;
    *saveNoticeLeft -= Time::UnscaledDelta();
    if (*saveNoticeLeft > 0)
        return;
    saveNoticeLeft.reset();
    if (saveNotice)
        saveNotice->SetActive(false);
}

void IslandStartWatch::OnLanguageChanged() {
    if (saveNoticeLeft)
        saveNoticeLeft = SaveNoticeSeconds;
}

} // namespace MTR

/*
 * Listens to the log, posts chosen types of message to the server and ends the game after a crash.
 * `OnLogMessage` leads to `HandleLog`, which has `Send` build the request and starts `WaitForSend`
 * to hold it until it is done. For a crash that routine finishes with `NotifyAndExit`, even if
 * there was no request to wait for. `buildingReport` and the removal of the log listener keep
 * reports from setting off more reports.
 */
#include "services/crash/ExceptionReporter.h"

#include "core/settings/NativeGameVersion.h"
#include "core/storage/Storage.h"
#include "core/util/StackTraceUtility.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "life/flow/IslandStartWatch.h"
#include "online/web/MTRWebService.h"
#include "services/crash/ErrorReport.h"
#include "services/notifications/Notifier.h"

namespace MTR {
namespace {

constexpr int CrashNotificationDelaySeconds = 3;

} // namespace

std::string ExceptionReporter::ErrorUrl() {
    return MTRWebService::HasServer() ? MTRWebService::APIDomain() + "error.php" : "";
}

void ExceptionReporter::OnCreate() {
    SingletonComponent::OnCreate();
    // Only the accepted instance listens; a duplicate would report each error a second time.
    if (_isValidNewInstance)
        Log::MessageReceived().Add(this, &ExceptionReporter::OnLogMessage);
}

void ExceptionReporter::OnRemoved() {
    Log::MessageReceived().Remove(this, &ExceptionReporter::OnLogMessage);
    SingletonComponent::OnRemoved();
}

void ExceptionReporter::HandleLog(const std::string& logString, const std::string& stackTrace, LogType type) {
    // The first crash ends the listening, so errors logged while the game shuts down start no
    // further reports or exits.
    const bool isCrash = std::ranges::count(crashTypes, type) > 0;
    if (isCrash)
        Log::MessageReceived().Remove(this, &ExceptionReporter::OnLogMessage);

    const bool isEGL = logString.starts_with("[EGL]");
    // A crash type must also be in `reportTypes`, since the exit is reached only through this
    // branch. An `[EGL]` message that is no crash goes to the web service instead of being
    // reported.
    if (std::ranges::count(reportTypes, type) > 0 && (isCrash || !isEGL))
        StartRoutine(WaitForSend(Send(logString, stackTrace, isCrash), isCrash));
    else if (isEGL && MTRWebService::IsAvailable())
        MTRWebService::Instance()->ReceivedEGLError();
}

std::shared_ptr<WebRequest> ExceptionReporter::Send(const std::string& logString, const std::string& stackTrace,
                                                    bool isCrash) {
    // An error in building a report would recur in building the report of that error.
    if (buildingReport || ErrorUrl().empty())
        return nullptr;
    buildingReport = true;
    std::shared_ptr<WebRequest> request;
    try {
        const std::string stack = stackTrace.empty() ? StackTraceUtility::ExtractStackTrace() : stackTrace;
        request = ErrorReport::Post(ErrorUrl(), logString + "\n" + stack, isCrash);
    } catch (const std::exception& failure) {
        Log::Warning(std::string("[ExceptionReporter] Could not build the report: ") + failure.what());
    }
    buildingReport = false;
    return request;
}

Routine ExceptionReporter::WaitForSend(std::shared_ptr<WebRequest> request, bool notifyAndExit) {
    // The limit applies to crashes only; an ordinary report is awaited however long it takes. A
    // null `request` still costs one frame, then the routine goes on.
    const double giveUpTime = Time::Real() + CrashReportTimeout;
    // Never straight from the log call, which may come in the middle of a save.
    do
        co_yield NextFrame;
    while (request && !request->IsDone() && (!notifyAndExit || Time::Real() < giveUpTime));
    if (notifyAndExit)
        NotifyAndExit();
}

void ExceptionReporter::NotifyAndExit() {
    // The island's notice tells the player, who would otherwise see the window vanish at every start.
    if (IslandStartWatch::StartFailed())
        return;
    Application::Quit();
    Storage::SaveAll();
    // The quit plans the reminders anew, cancelling all others first.
    Notifier::ScheduleLastingNotification({CrashNotificationDelaySeconds, NativeGameVersion::GameTitle(),
                                           Localization::Get(crashNotificationKey), false, 0});
}

} // namespace MTR

#pragma once

#include "core/services/SingletonComponent.h"

namespace Vantor {
class WebRequest;
}

namespace MTR {

/// Posts the log's errors to the game's server, when one is set. An exception also ends the game, leaving a
/// notification behind.
class ExceptionReporter : public SingletonComponent<ExceptionReporter> {
public:
    static constexpr PersistentManager Persistence{};
    /// How long a crash waits for its report, in real seconds.
    static constexpr double CrashReportTimeout = 5;

    /// Empty without a server.
    static std::string ErrorUrl();
    static void ReportCrashIfAvailable(const std::string&, const std::string&) {}

    void OnCreate() override;
    void OnRemoved() override;

    /// An empty `stackTrace` stands for the caller's stack.
    void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type);

    std::vector<LogType> reportTypes{LogType::Assert, LogType::Error, LogType::Exception};
    std::vector<LogType> crashTypes{LogType::Exception};
    bool reportInEditorMode = false;
    std::string crashNotificationKey = "notification.crashed";

private:
    void OnLogMessage(LogType type, const std::string& message) { HandleLog(message, {}, type); }
    /// Null when no report could be sent.
    std::shared_ptr<WebRequest> Send(const std::string& logString, const std::string& stackTrace, bool isCrash);
    Routine WaitForSend(std::shared_ptr<WebRequest> request, bool notifyAndExit);
    void NotifyAndExit();

    bool buildingReport = false;
};

} // namespace MTR

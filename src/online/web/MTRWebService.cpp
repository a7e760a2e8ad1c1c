// The pull loop, the request form and the actions. The server's values are in MTRWebServiceValues.cpp.

#include "online/web/MTRWebService.h"

#include "city/controller/Harborview.h"
#include "city/state/MTRGameState.h"
#include "core/interfaces/MultiplatformManager.h"
#include "core/scheduling/Scheduler.h"
#include "core/scheduling/Timing.h"
#include "core/services/ServiceLocator.h"
#include "core/storage/StoredCheck.h"
#include "engine/base/DeviceInfo.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "life/settings/MTRSettings.h"
#include "online/account/IPlayernameController.h"
#include "online/social/MTROrvaneServices.h"
#include "services/ads/VideoRewards2Manager.h"
#include "services/analytics/Trackers.h"
#include "ui/language/Language.h"
#include "world/grid/IsometricIsland.h"

namespace MTR {
namespace {

constexpr char ServerSetting[] = "gameApiUrl";
constexpr char ReferrerKey[] = "Referrer";

// The setting may end in a slash or not: both forms give the setting followed by "/mtr2-ios/" for
// "ios". An empty setting still gives a text that is not empty, so ask HasServer, and not the
// domain, whether a server is set.
std::string DomainOf(const std::string& store) {
    return Strings::TrimEnd(Settings::GetString(ServerSetting), "/") + "/mtr2-" + store + "/";
}

StoredDictionary ForeverRoot() {
    return Storage::Get(StorageLifecycle::Forever).Root();
}

INativeBindings& Device() {
    return MultiplatformManager::Instance().NativeBindings();
}

void Append(WebRequest::Form& form, const WebRequest::Form& fields) {
    form.insert(form.end(), fields.begin(), fields.end());
}

// While the account controller is absent, the three fields are left out of the form altogether and
// not sent empty.
WebRequest::Form DescribeAccount() {
    const MTROrvaneServices* social = MTROrvaneServices::Instance();
    if (!social || !social->Playernames)
        return {};
    auto& account = *social->Playernames;
    return {{"qagid", account.InstallUuid()}, {"qauid", account.PlayerUuid()}, {"qruname", account.PlayerName()}};
}

// A game state has to exist whenever a form is built, since it is read here without a fallback.
// Amounts are rounded first and then written without decimals.
WebRequest::Form DescribeCity() {
    MTRGameState& city = *Ref<MTRGameState>(MTRGameState::Instance());
    const Currencies balance = city.Balance().Round();
    const Currencies spent = city.CurrenciesSpent().Round();
    const auto whole = [](const Currencies& amount, const char* name) { return ToText(amount.GetValue(name), "F0"); };
    return {
        {"xp", whole(balance, CurrencyNames::XP)},
        {"level", ToText(city.Level())},
        {"cash", whole(balance, CurrencyNames::Cash)},
        {"gold", whole(balance, CurrencyNames::Gold)},
        {"cashspent", whole(spent, CurrencyNames::Cash)},
        {"goldspent", whole(spent, CurrencyNames::Gold)},
        {"minutesplayed", ToText(city.TotalMinutesPlayed())},
    };
}

} // namespace

bool MTRWebService::HasServer() {
    return !Settings::GetString(ServerSetting).empty();
}

std::string MTRWebService::AndroidApiDomain() {
    return DomainOf("google");
}

std::string MTRWebService::iOSApiDomain() {
    return DomainOf("ios");
}

std::string MTRWebService::AmazonApiDomain() {
    return DomainOf("amazon");
}

std::string MTRWebService::WSAApiDomain() {
    return DomainOf("windows");
}

std::string MTRWebService::OSXApiDomain() {
    return DomainOf("osx");
}

bool MTRWebService::InterstitialsAllowed() {
    return ForeverRoot().Get(InterstitialsAllowedKey, false);
}

void MTRWebService::SetInterstitialsAllowed(bool allowed) {
    ForeverRoot().Set(InterstitialsAllowedKey, allowed);
}

void MTRWebService::CheckInstallStored(StoredCheck& check, const StoredDictionary& root) {
    check.Expect<bool>(root, UserIdSentToTrackingKey);
    check.Expect<std::string>(root, ReferrerKey);
}

bool MTRWebService::UserIdSentToTracking() {
    return ForeverRoot().Get(UserIdSentToTrackingKey, false);
}

void MTRWebService::SetUserIdSentToTracking(bool sent) {
    ForeverRoot().Set(UserIdSentToTrackingKey, sent);
}

// The device is asked only while nothing is stored. A referrer that is found stays for good; an
// empty answer is stored as empty, so the next call asks the device again.
std::string MTRWebService::Referrer() {
    std::string referrer = ForeverRoot().Get(ReferrerKey).Or(std::string());
    if (referrer.empty()) {
        referrer = Device().Referrer();
        ForeverRoot().Set(ReferrerKey, referrer);
    }
    return referrer;
}

void MTRWebService::OnFirstFrame() {
    ServiceLocator::RegistorServiceObject<IWebService>(this);
    serializing = Object().GetComponent<Serializing>();
    // With a Serializing on the object, pulling waits for OnDeserialized, so that the first
    // request carries the restored player values. Without one that call can't be relied on, and
    // pulling starts here.
    if (!serializing) {
        Log::Warning("Web service requires a serializing.");
        StartPulling();
    }
    UseDefaultVideoLimitsIfUnset();
    if (!Ads::VideoRewards2Manager::Instance().Initialised())
        InitialiseVideoCap();
}

void MTRWebService::OnDeserialized() {
    // Here, and not with the city's values: the player outlives a new game.
    RestorePlayerValues();
    // Raised before pulling starts, so the present session is counted in the form: a count of 4
    // goes out as 5. At the ceiling the count stays where it is.
    sessionsPlayed = std::min(Math::SaturatingAdd(sessionsPlayed, 1), HighestStoredCount);
    StartPulling();
    InitialiseVideoCap();
}

void MTRWebService::OnRemoved() {
    if (_isValidNewInstance)
        ServiceLocator::UnregisterServiceObject<IWebService>();
    // When the object goes, the pull loop ends at its next step; a service taken off an object that stays would
    // leave it running on nothing.
    if (Scheduler* scheduler = Scheduler::InstanceIfAvailable(); scheduler && !Object().IsBeingDestroyed())
        scheduler->DestroyedSceneObject(Object());
    SingletonComponent::OnRemoved();
}

void MTRWebService::StartPulling() {
    Scheduler::Instance()->StartRoutine(PullRequestRoutine(), Object());
}

// Each pass reports the user id if that is still due, waits, posts the form and handles the
// answer. The form is built after the wait, so it describes the city as it is when sent.
Routine MTRWebService::PullRequestRoutine() {
    for (;;) {
        CheckTrackingID();
        // Set only for the length of the wait. ForcePullRequest relies on this to tell a waiting
        // loop from one that is busy with a request.
        waitEnumerator = WaitForPullRequest();
        co_yield waitEnumerator;
        waitEnumerator = nullptr;

        const auto request = WebRequest::PostForm(UserPropsURL(), GenerateRequestParameters(true));
        co_yield request;
        if (request->HasError()) {
            // An answer above the size limit is treated like a failed transfer: its text is not
            // parsed, and the next wait grows.
            BackOff(request->Error());
        } else if (request->GetBytes().size() > LongestAnswerBytes) {
            BackOff("answer too large");
        } else {
            // One good answer ends the back-off completely, however long it had become.
            extraWaitTime = 0;
            HandlePullResponse(request->Text());
        }
        // Stamped after failures as well, so the normal interval applies to them too, with the
        // extra wait on top.
        lastPullRequestTime = Math::ToInt64(Timing::UtcNow());
    }
}

// Waits until the last pull plus the interval plus any extra wait. With a last pull at 1000, an
// interval of 300 and no extra, the next is due at 1300: at 1100 the wait is 200, while at 1400 it
// is -100 and MinimumWaitTime takes its place. The sums saturate, so an extreme stored time can't
// wrap around.
Routine MTRWebService::WaitForPullRequest() {
    const std::int64_t due =
        Math::SaturatingAdd(Math::SaturatingAdd(lastPullRequestTime, TimeBetweenPullRequests), extraWaitTime);
    const std::int64_t wait = Math::SaturatingAdd(due, -Math::ToInt64(Timing::UtcNow()));
    const double finish = Timing::UtcNow() + double(std::max(MinimumWaitTime, wait));
    // A time warp wakes it early, but the server is asked by the wall clock.
    while (Timing::UtcNow() < finish)
        co_yield Timing::time() + (finish - Timing::UtcNow());
}

// Does nothing while a request is under way or before the loop has begun, as there is no wait to
// stop. The member is cleared before the wait is stopped, so a second call finds nothing.
void MTRWebService::ForcePullRequest() {
    if (waitEnumerator)
        Scheduler::Instance()->StopRoutine(std::exchange(waitEnumerator, nullptr));
}

// Runs at each pass of the pull loop, so an id that is set later is picked up then. The flag is
// kept in the Forever tree, which limits the report to one for as long as that tree lasts.
void MTRWebService::CheckTrackingID() const {
    if (UserIdSentToTracking() || userId <= 0)
        return;
    Trackers::Instance().Track(TrackUser(userId, userKey));
    SetUserIdSentToTracking(true);
}

void MTRWebService::BackOff(const std::string& error) {
    // Doubles from one failure to the next: from 0 the clamp lifts it to the minimum, then come
    // twice and four times the minimum, up to the maximum.
    extraWaitTime = std::clamp(2 * extraWaitTime, MinimumExtraWaitTime, MaximumExtraWaitTime);
    Log::Warning("Server error: " + error);
    PullRequestFailed();
}

// The part common to pulls and actions. An imported uid takes the place of the device's own id,
// and the longer device description is added only when extendedInfo is set, as the pull loop does.
WebRequest::Form MTRWebService::GenerateRequestParameters(bool extendedInfo) {
    WebRequest::Form form{
        {"uid", importedUid.empty() ? Device().UniqueID() : importedUid},
        {"userKey", userKey},
        {"userId", ToText(userId)},
        {"game_version", Harborview::VersionString()},
    };
    Append(form, DescribeAccount());
    if (extendedInfo)
        Append(form, DescribeDevice());
    Append(form, DescribeCity());
    form.emplace_back("sessions", ToText(sessionsPlayed));
    return form;
}

// Building this can write to storage, because Referrer saves what the device tells it. Without a
// current island the snapshot field is sent empty.
WebRequest::Form MTRWebService::DescribeDevice() {
    const DeviceInfo& info = DeviceInfo::Current();
    auto* island = IsometricIsland::Current(*this);
    return {
        {"locale", MTRSettings::Instance().Language().LocaleIdentifier()},
        {"country", Device().CountryCode()},
        {"serial", Device().DeviceUUID()},
        {"version_release", Device().DeviceOSVersion()},
        {"referer", Referrer()},
        {"brand", "Vantor"},
        {"device", info.deviceName},
        {"manufacturer", info.graphicsDeviceVendor},
        {"model", info.deviceModel},
        {"product", Vantor::ToString(info.deviceType)},
        {"island", island ? GetSnapshot(*island) : ""},
        {"egl_errors", ToText(_eglErrorCount)},
    };
}

std::shared_ptr<WebRequest> MTRWebService::RedeemCode(const std::string& code) {
    return SendAction("redeemcode_extended", {{"code", code}});
}

std::shared_ptr<WebRequest> MTRWebService::PricePoints() {
    return SendAction("getallpricepoints", {});
}

std::shared_ptr<WebRequest> MTRWebService::ValidatePurchase(const std::string& productID, const std::string& receipt) {
    return SendAction("purchase_receipt", {{"sku", productID}, {"receipt", receipt}});
}

std::shared_ptr<WebRequest> MTRWebService::PurchaseIntent(const std::string& item) {
    return SendAction("purchase_intent", {{"item", item}});
}

std::shared_ptr<WebRequest> MTRWebService::PurchaseSuccess_OldSchool(const std::string& item) {
    return SendAction("purchase_success", {{"item", item}});
}

// Actions go to APIURL and not to the address of the pull loop, and leave out the device
// description. Their own fields come last, after the action's name.
std::shared_ptr<WebRequest> MTRWebService::SendAction(const std::string& action, const WebRequest::Form& fields) {
    WebRequest::Form form = GenerateRequestParameters(false);
    form.emplace_back("action", action);
    Append(form, fields);
    return WebRequest::PostForm(APIURL(), form);
}

RoutineHandle MTRWebService::WebWithTimeout(std::shared_ptr<WebRequest> request, Action<WebResponse> callback,
                                            float timeout) {
    return StartRoutine(WebWithTimeoutRoutine(std::move(request), timeout, std::move(callback)));
}

// The request and the callback are taken by value because the routine outlives the call that made
// it; references could dangle after the first yield. The callback runs once, either with the
// answer or with the timeout, and an answer that comes after the timeout is dropped.
Routine MTRWebService::WebWithTimeoutRoutine(std::shared_ptr<WebRequest> request, float timeout,
                                             Action<WebResponse> callback) {
    const double timeoutAt = Time::Real() + timeout;
    while (!request->IsDone() && Time::Real() <= timeoutAt)
        co_yield NextFrame;

    // Asked again and not inferred from the clock, so a request that ends just as the time runs
    // out still counts as answered. A failed transfer also lands here, with the timeout flag false
    // and its error text passed on.
    if (request->IsDone())
        callback({false, request->Error(), request->Text()});
    else
        callback({true, "Request timeout.", ""});

    // Letting go of it now would cancel it.
    while (!request->IsDone())
        co_yield NextFrame;
}

} // namespace MTR

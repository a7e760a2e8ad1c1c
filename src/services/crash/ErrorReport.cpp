/*
 * Builds the request for one report and leaves waiting for it to the caller. `Post` gathers the
 * sender's fields with `DescribeSender`, then `WantsJson` picks the kind of body by the host in
 * the address. Both kinds carry the same sender fields and the trace, but only the form has a
 * `log` field.
 */
#include "services/crash/ErrorReport.h"

#include "core/interfaces/MultiplatformManager.h"
#include "core/settings/NativeGameVersion.h"
#include "engine/base/DeviceInfo.h"
#include "engine/base/Encoding.h"
#include "engine/base/Format.h"
#include "engine/base/Regex.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "engine/render/Screen.h"
#include "online/web/MTRWebService.h"

namespace MTR::ErrorReport {
namespace {

std::string GraphicsDetails(const DeviceInfo& device) {
    return Format("[device_id:{0}; device_name:{1}; version:{2}; memory:{3}; shaderlevel:{4}; max_texture_size:{5}]",
                  device.graphicsDeviceId, device.graphicsDeviceName, device.graphicsDeviceVersion,
                  device.graphicsMemoryMegabytes, device.graphicsShaderLevel, device.maxTextureSize);
}

// Also works while there is no web service: the user is then 0 and the key `not-available`.
WebRequest::Form DescribeSender() {
    INativeBindings& bindings = MultiplatformManager::Instance().NativeBindings();
    const MTRWebService* webService = MTRWebService::InstanceIfAvailable();
    const DeviceInfo& device = DeviceInfo::Current();
    return {
        {"uid", bindings.UniqueID()},
        {"userId", ToText(webService ? webService->UserId() : 0)},
        {"userKey", webService ? webService->UserKey() : "not-available"},
        {"game_version", NativeGameVersion::BuiltInVersion},
        {"version_release", bindings.DeviceOSVersion()},
        {"referer", MTRWebService::Referrer()},
        {"brand", "Vantor"},
        {"device", device.deviceName},
        {"manufacturer", device.graphicsDeviceVendor},
        {"model", device.deviceModel},
        {"opengl_details", GraphicsDetails(device)},
        {"product", ToString(device.deviceType)},
        {"screen_width", ToText(Screen::Width())},
        {"screen_height", ToText(Screen::Height())},
        {"screen_dpi", ToText(Screen::Dpi())},
    };
}

bool WantsJson(const std::string& url) {
    // The host runs from `://` to the next slash or colon, so a port is left out of the
    // comparison, and letter case does not matter. Text without `://` gives no match and gets a
    // form.
    const auto host = Regex("://([^/:]+)").Match(url);
    return host && Strings::EqualsIgnoreCase((*host)[1], Settings::GetString("jsonReportHost"));
}

} // namespace

std::shared_ptr<WebRequest> Post(const std::string& url, const std::string& trace, bool isCrash) {
    WebRequest::Form form = DescribeSender();
    if (WantsJson(url)) {
        // The fields are encoded as a form first and then as Base64, so the reader must undo both;
        // the trace has Base64 alone.
        const Json body = Json::Object{{"stack_trace", Encoding::ToBase64(ToBytes(trace))},
                                       {"data", Encoding::ToBase64(ToBytes(WebRequest::EncodeForm(form)))}};
        return WebRequest::Post(url, body.ToString(), {{"Content-Type", "application/json"}});
    }
    form.emplace_back("stacktrace", trace);
    form.emplace_back("log", isCrash ? "exception" : "error");
    return WebRequest::PostForm(url, form);
}

} // namespace MTR::ErrorReport

/*
 * Measures names and passwords in 16-bit units against fixed limits, and builds the JSON bodies
 * that both account controllers post when they register an install or create a player.
 */
#include "online/account/AccountRules.h"

#include "engine/base/DeviceInfo.h"
#include "engine/base/Utf8.h"

namespace Kestrel::Cloud::AccountRules {
namespace {

constexpr int ShortestName = 3;
constexpr int LongestName = 25;
constexpr int ShortestPassword = 5;

int Utf16Length(const std::string& text) {
    int length = 0;
    // A code point above 0xffff needs two units in UTF-16. So "ab" and one emoji count 1 + 1 + 2 =
    // 4, and thirteen emoji count 26, one too many for a name. Empty text gives 0 and fails both
    // checks.
    for (const char32_t codePoint : Utf8::Decode(text))
        length += codePoint > 0xffff ? 2 : 1;
    return length;
}

} // namespace

bool IsValidPlayername(const std::string& name) {
    const int length = Utf16Length(name);
    return length >= ShortestName && length <= LongestName && name.find_first_of("{}()[]") == std::string::npos;
}

bool IsValidPassword(const std::string& password) {
    return Utf16Length(password) >= ShortestPassword;
}

Json jsonDeviceInfo() {
    const DeviceInfo& device = DeviceInfo::Current();
    return Json::Object{{"devicePlatform", device.deviceModel},
                        {"deviceHardware", device.deviceModel},
                        {"deviceOs", device.operatingSystem},
                        {"deviceType", ToString(device.deviceType)}};
}

Json jsonInstall(const std::string& gameId, const std::string& deviceVendorId) {
    return Json::Object{{"gameId", gameId}, {"deviceVendorId", deviceVendorId}, {"deviceInfo", jsonDeviceInfo()}};
}

Json jsonPlayer(const std::string& username, const std::string& password, const std::string& email, bool aweber) {
    return Json::Object{
        {"username", username}, {"email", email}, {"password", password}, {"aweberSubscription", aweber}};
}

} // namespace Kestrel::Cloud::AccountRules

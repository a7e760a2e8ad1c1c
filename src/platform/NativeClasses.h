#pragma once

/// The names under which the bridge knows the device's classes and plug-ins.
namespace Vantor::NativeClasses {

inline constexpr char Activity[] = "android.app.Activity";
// The dollar sign is Java's mark for a nested class: `VERSION` inside `Build`.
inline constexpr char BuildVersion[] = "android.os.Build$VERSION";
inline constexpr char DisplayMetrics[] = "android.util.DisplayMetrics";
inline constexpr char UrlUtil[] = "android.webkit.URLUtil";
inline constexpr char Currency[] = "java.util.Currency";
inline constexpr char AdvertisingIdClient[] = "com.google.android.gms.ads.identifier.AdvertisingIdClient";
inline constexpr char MobileAds[] = "ads.MobileAds";
inline constexpr char InterstitialAd[] = "ads.InterstitialAd";

inline constexpr char GoogleAnalyticsHelper[] = "com.fernlake.GoogleAnalyticsHelper";
inline constexpr char AdWordsReporter[] = "com.fernlake.AdWordsReporter";
inline constexpr char SpinnerOverlayer[] = "com.fernlake.SpinnerOverlayer";
inline constexpr char PopupHelper[] = "com.fernlake.PopupHelper";
inline constexpr char SystemUiVisibilityHelper[] = "com.fernlake.SystemUiVisibilityHelper";
inline constexpr char PackageInfoHelper[] = "com.fernlake.PackageInfoHelper";
// Written with slashes, unlike its neighbours. The bridge does not convert between the two forms,
// so a dotted spelling would be a different key.
inline constexpr char ArrayConverter[] = "com/fernlake/ArrayConverter";

inline constexpr char NotificationScheduler[] =
    "net.velmoraworks.localnotificationscheduler.LocalNotificationScheduler";
inline constexpr char InstallReferrer[] = "net.velmoraworks.InstallReferrer";
inline constexpr char ConsentRequester[] = "net.velmoraworks.consentrequester.ConsentRequester";

// Of other platforms; the desktop has no stand-ins for these.
inline constexpr char IOSConsentPlugin[] = "ios.ConsentPlugin";
// Unless a member is defined under such a name, calling it throws `BridgeError`.
inline constexpr char WindowsDialog[] = "windows.MessageDialog";

} // namespace Vantor::NativeClasses

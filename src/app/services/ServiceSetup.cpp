/*
 * Registers the device-facing side of the game: callbacks before the first scene, then objects for
 * two scenes. BindPlatform creates no service itself; it stores factories and a query that run
 * when the library calls them. The other two functions build scene objects, attach components to
 * each and keep no state here.
 */
#include "app/services/ServiceSetup.h"

#include "core/interfaces/MultiplatformManager.h"
#include "core/scheduling/TimerManager.h"
#include "core/settings/NativeGameVersion.h"
#include "platform/AndroidBridge.h"
#include "platform/NativeClasses.h"
#include "services/ServiceLocatorRegisterer.h"
#include "services/crash/ExceptionReporter.h"
#include "services/native/NativeAndroidBindings.h"
#include "services/native/SocialBindings.h"
#include "services/notifications/ComeBackNotificationsManager.h"
#include "services/notifications/MTRLocalNotificationManager.h"
#include "services/rating/RequestRatingTriggerer.h"
#include "services/store/MTRStoreManager.h"

namespace MTR::ServiceSetup {
namespace {

// A null answer becomes an empty optional, so the receiver has to cope with having no version.
// Otherwise the name and the code are read from the same bridge object.
std::optional<NativeGameVersion::PackageInfo> AskForPackageInfo() {
    const BridgeValue answer = AndroidBridge::Call(NativeClasses::PackageInfoHelper, "getPackageInfo");
    if (answer.IsNull())
        return std::nullopt;
    const auto info = answer.As<BridgeObject>();
    return NativeGameVersion::PackageInfo{AndroidBridge::Call(info, "versionName").As<std::string>(),
                                          AndroidBridge::Call(info, "versionCode").As<int>()};
}

} // namespace

void BindPlatform() {
    MultiplatformManager& platform = MultiplatformManager::Instance();
    platform.makeNativeBindings = [] { return std::make_shared<NativeAndroidBindings>(); };
    platform.makeSocialBindings = [] { return std::make_shared<SocialAndroidBindings>(); };
    // Passes the function itself, so Android is asked only when the library invokes it.
    NativeGameVersion::BindPackageInfo(AskForPackageInfo);
}

void AddPersistentServices() {
    SceneObject::Create("ExceptionReporter").AddComponent<ExceptionReporter>();
    SceneObject::Create("TimerManager").AddComponent<TimerManager>();
    SceneObject::Create("ServiceLocatorRegisterer").AddComponent<ServiceLocatorRegisterer>();
}

void AddIslandServices() {
    SceneObject& notifications = SceneObject::Create("Notifications");
    notifications.AddComponent<MTRLocalNotificationManager>();
    notifications.AddComponent<ComeBackNotificationsManager>();

    SceneObject::Create("RequestRatingTriggerer").AddComponent<RequestRatingTriggerer>();

    SceneObject& store = SceneObject::Create("Store");
    auto& handler = store.AddComponent<PurchaseHandler>();
    // The field is set after MTRStoreManager has been attached, so the component can't rely on it
    // while it is being constructed.
    store.AddComponent<MTRStoreManager>().purchaseHandler = handler;
}

} // namespace MTR::ServiceSetup

/*
 * Makes one call through the Android bridge to hide the system bars.
 */
#include "ui/layout/SystemUIVisibilityUtil.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "platform/AndroidBridge.h"
#include "platform/NativeClasses.h"

namespace MTR {

void SystemUIVisibilityUtil::FixSystemUIVisibility() {
    // Standard exceptions stop here, so a failed call does not interrupt the caller.
    try {
        AndroidBridge::Call(NativeClasses::SystemUiVisibilityHelper, "hideSystemUi");
    } catch (const std::exception& exception) {
        Log::Error(Format("Exception {0}: {1}", ClassName(typeid(exception)), exception.what()));
    }
}

} // namespace MTR

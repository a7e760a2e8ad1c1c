#pragma once

namespace Vantor {

class AndroidBridge;

/// Gives the bridge the desktop's answers to the device's classes and plug-ins. Nothing here leaves the machine.
void DefineStandIns(AndroidBridge& bridge);

} // namespace Vantor

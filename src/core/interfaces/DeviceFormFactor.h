/*
 * Tells four kinds of device apart; a comparison with Desktop alone does not match MacOSDesktop.
 */
#pragma once

namespace KestrelEngine {

enum class DeviceFormFactor { Desktop, Tablet, Phone, MacOSDesktop };

} // namespace KestrelEngine

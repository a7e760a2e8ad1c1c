#pragma once

#include "engine/render/Image.h"

namespace Vantor {

/// The scene as the window would show it now. For runs without a window: `TakeScreenshot().SavePng("city.png")`.
Image TakeScreenshot();

} // namespace Vantor

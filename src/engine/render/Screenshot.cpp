/*
 * Composes the scene, paints it on a SoftwareCanvas kept in Process::State and returns that
 * canvas's picture.
 */
#include "engine/render/Screenshot.h"

#include "engine/base/Process.h"
#include "engine/render/Rendering.h"
#include "engine/render/SoftwareCanvas.h"

namespace Vantor {

Image TakeScreenshot() {
    auto& canvas = Process::State<SoftwareCanvas>();
    canvas.Paint(Rendering::Current().Compose());
    return canvas.Picture();
}

} // namespace Vantor

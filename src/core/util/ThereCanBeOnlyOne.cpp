/*
 * Instantiates the template at creation, unless a lookup by its name finds an object.
 */
#include "core/util/ThereCanBeOnlyOne.h"

namespace KestrelEngine {

void ThereCanBeOnlyOne::OnCreate() {
    if (!Template)
        Log::Error("Error template not set so There Can't Be Only One");
    else if (!SceneObject::Find(Template.Name()))
        Template.Instantiate();
}

} // namespace KestrelEngine

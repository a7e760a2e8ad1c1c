#pragma once

#include "core/Namespaces.h"
#include "engine/scene/Template.h"

namespace KestrelEngine {

/// Makes one object from its template, unless an active object of that name exists already.
class ThereCanBeOnlyOne : public Component {
public:
    Vantor::Template Template;

    void OnCreate() override;
};

} // namespace KestrelEngine

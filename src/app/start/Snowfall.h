#pragma once

#include "core/Namespaces.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Widget.h"

namespace MTR {

/// Snow that drifts down over the widget. It follows from the time alone and uses up no random numbers.
class Snowfall : public Widget {
public:
    void Paint(const Painter& painter) override;

private:
    Sprite flake = Sprite::Named("skin/white_rounded");
};

} // namespace MTR

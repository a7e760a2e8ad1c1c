#pragma once

#include "core/Namespaces.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace MTR {

/// The picture that the building popup shows for this building, in place of the one on the island.
class PopupImage : public Component {
public:
    Sprite sprite;
};

} // namespace MTR

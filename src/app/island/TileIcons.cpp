/*
 * Makes the marker templates on demand and keeps them in a map in the process state, so a second
 * request for a name finds the stored template and builds nothing.
 */
#include "app/island/TileIcons.h"

#include "engine/base/Process.h"
#include "engine/render/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <map>

namespace MTR::TileIcons {
namespace {

constexpr int HighestLevel = 10;

struct Made {
    std::map<std::string, Template> byName;
};

} // namespace

Template Named(const std::string& name) {
    Template& icon = Process::State<Made>().byName[name];
    if (!icon) {
        icon = Template(name, [picture = Sprite::Named("tile/" + name)](SceneObject& object) {
            object.AddComponent<SpriteRenderer>(picture);
            object.AddComponent<BoxCollider2D>(picture.LocalBounds());
        });
    }
    return icon;
}

std::vector<Template> Levels() {
    std::vector<Template> icons;
    // The highest level is included, so the list has eleven entries, and its index equals the
    // level.
    for (int level = 0; level <= HighestLevel; ++level)
        icons.push_back(Named("level_" + std::to_string(level)));
    return icons;
}

} // namespace MTR::TileIcons

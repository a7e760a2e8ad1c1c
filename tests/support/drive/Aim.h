#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

/// Finds where on the screen a player would have to press.
namespace Testing::Aim {

/// The active objects of that name or path, or whose path ends so.
std::vector<Vantor::SceneObject*> Matching(const std::string& nameOrPath);

/// A point where a press reaches the widget or collider of the object; else none, and the reason.
std::optional<Vantor::Vector2> At(const Vantor::SceneObject& object, std::string& whyNot);
/// The same for a point of the world, whatever stands there.
std::optional<Vantor::Vector2> At(Vantor::Vector2 worldPoint, std::string& whyNot);

/// In the world. Throws `DriveError` when there is no island.
Vantor::Vector2 CellCenter(int u, int v);
void CenterCameraOn(Vantor::Vector2 worldPoint);

} // namespace Testing::Aim

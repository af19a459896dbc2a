#pragma once
// What the level builders place again and again: a box collider, a body that only its
// transform moves, and a road for path followers.
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
class GameObject;
class PathCreator;
class Rigidbody;
}  // namespace engine

namespace SceneBodies {

engine::BoxCollider& Box(engine::GameObject& go, engine::Vector3 size, engine::Vector3 center, bool trigger);
// Kinematic and without gravity: contacts are found, physics never moves it.
engine::Rigidbody& KinematicBody(engine::GameObject& go);
// A child `name` whose path runs through `points`.
engine::PathCreator& Road(engine::GameObject& parent, const std::string& name, const std::vector<engine::Vector3>& points);

}  // namespace SceneBodies

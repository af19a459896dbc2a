/*
 * Adds physics and path components to game objects for level builders, already configured, and
 * returns each by reference so the caller can adjust it further.
 */
#include "minigames/shared/SceneBodies.h"

#include "core/scenekit/SceneWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/paths/BezierPath.h"
#include "engine/paths/PathCreator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace SceneBodies {

engine::BoxCollider& Box(engine::GameObject& go, engine::Vector3 size, engine::Vector3 center, bool trigger) {
    // A new collider is added on each call; no existing one is looked up or reused.
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter(center);
    box.SetIsTrigger(trigger);
    return box;
}

engine::Rigidbody& KinematicBody(engine::GameObject& go) {
    auto& body = go.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    // With gravity off too, making the body dynamic later would not by itself let it fall.
    body.SetUseGravity(false);
    return body;
}

engine::PathCreator& Road(engine::GameObject& parent, const std::string& name, const std::vector<engine::Vector3>& points) {
    auto& road = MainSceneNew::Widgets::Child(parent, name).AddComponent<engine::PathCreator>();
    road.SetBezierPath(engine::BezierPath(points));
    return road;
}

}  // namespace SceneBodies

#pragma once
// An item hidden on an NPC: findable (its collider on) only during a search; once found it flies to
// a pose in front of the camera.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Collider;
class Outline;
class Transform;
}  // namespace engine

class ContrabandItemController : public engine::Behaviour {
public:
    // Editor-set.
    std::vector<engine::Ref<engine::Outline>> outlines;
    int32_t itemLocalId = 0;
    engine::Vector3 toCamPos{0.0f, -0.15f, 0.6f};
    engine::Vector3 toCamRot{0.0f, 180.0f, 0.0f};
    float moveToCamDuration = 1.5f;

    engine::Ref<engine::Collider> mCollider;
    engine::Vector3 startPos;
    engine::Quaternion startRot;
    engine::Ref<engine::Transform> currentParent;

    void OnLevelInit();
    void OnLevelReset();
    std::string GetName() const;
    void SetOutline(bool value);
    void SetContrabandActive(bool value);
    void ChangeObjectToParent(engine::Transform& parent);
    void CloseObject();
};

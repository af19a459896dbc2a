#pragma once
// The fleeing bike along its road, by distance, every physics step except before the start and after
// the win; it rides on after a fail.
#include "core/tolvi/IResetable.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class PathCreator;
class Transform;
}  // namespace engine

namespace MotoLevel {

class MotoLevelManager;

class MotoPathFollower : public engine::Behaviour, public TolviHelper::IResetable {
public:
    engine::Ref<MotoLevelManager> gameManager;
    engine::Ref<engine::PathCreator> pathCreator;
    engine::Ref<engine::Transform> charModel;
    engine::Ref<engine::Transform> reelParent;
    engine::Ref<engine::Transform> playerHips;
    engine::Vector3 playerHipsPos;
    engine::Vector3 playerHipsRot;
    float speed = 10.0f;
    bool canMove = false;
    float distanceTravelled = 0.0f;

    void FixedUpdate() override;
    void Reseting() override;
    float GetDistance() const { return distanceTravelled; }
};

}  // namespace MotoLevel

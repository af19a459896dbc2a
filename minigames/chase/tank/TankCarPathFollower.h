#pragma once
// A vehicle of the tank chase driven along its road by distance: the fleeing car moves from the
// reset on; a pursuer (`isCop`) waits until the fleeing car has passed 10 units. Any of them
// meeting "Finish" loses the chase.
#include <vector>

#include "core/tolvi/ETransform.h"
#include "core/tolvi/IResetable.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {
class PathCreator;
class Transform;
}  // namespace engine

namespace TankLevel {

class TankGameManager;

class TankCarPathFollower : public engine::Behaviour, public TolviHelper::IResetable, public engine::ITriggerHandler {
public:
    static constexpr const char* kFinishTag = "Finish";

    engine::Ref<TankGameManager> gameManager;
    engine::Ref<engine::PathCreator> pathCreator;
    float speed = 10.0f;
    float distanceTravelled = 0.0f;
    bool canMove = false;
    bool isCop = false;
    engine::Ref<TankCarPathFollower> enemyCar;
    float waitTime = 0.0f;
    std::vector<engine::Ref<engine::Transform>> trs;
    std::vector<TolviHelper::ETransform> transforms;

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Reseting() override;
    float GetDistance() const { return distanceTravelled; }
    // Moves after `waitTime` and one more frame (bound by the scene, if at all).
    void Starter();
    // Where the road is done: its length, or 0 without one.
    float RoadLength() const;
};

}  // namespace TankLevel

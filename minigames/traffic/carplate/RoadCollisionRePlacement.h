#pragma once
// The trigger on a car-plate road piece: the patrol car entering it moves the next piece ahead.
#include "engine/objects/Behaviour.h"
#include "engine/physics/ITriggerHandler.h"

class RoadCollisionRePlacement : public engine::Behaviour, public engine::ITriggerHandler {
public:
    static constexpr const char* kPlayerTag = "Player";
    void OnTriggerEnter(engine::Collider& other) override;
};

#pragma once
// A marker on the chase road's side colliders; it has no behaviour of its own.
#include "engine/objects/Behaviour.h"

class CharObstacleColliderTrigger : public engine::Behaviour {};

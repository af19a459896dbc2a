#pragma once
// A marker on the level scene's object that holds the scenery colliders; it does nothing itself.
#include "engine/objects/Behaviour.h"

class ColliderSystem : public engine::Behaviour {};

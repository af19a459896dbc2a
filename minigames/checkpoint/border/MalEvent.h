#pragma once
// One contraband piece inside a hiding place. For now only its object, which the car's set-up
// hides; the collection comes with the stage mechanics.
#include "engine/objects/Behaviour.h"

class MalEvent : public engine::Behaviour {};

#pragma once
// A marker the level scene carries on its camera rig; it does nothing.
#include "engine/objects/Behaviour.h"

class CatchImmigrantLookAt : public engine::Behaviour {};

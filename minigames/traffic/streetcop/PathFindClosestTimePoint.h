#pragma once
// An authoring marker on a road point; it has no behaviour at run time.
#include "engine/objects/Behaviour.h"

class PathFindClosestTimePoint : public engine::Behaviour {};

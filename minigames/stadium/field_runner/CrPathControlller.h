#pragma once
// The pitch's runner paths, by index.
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/paths/PathCreator.h"

class CrPathControlller : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::PathCreator>> paths;

    // The path at that index; null (logged) for an index the scene lacks.
    engine::PathCreator* GetSpline(int32_t splineID) const;
};

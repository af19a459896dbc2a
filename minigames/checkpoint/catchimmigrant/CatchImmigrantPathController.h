#pragma once
// The paths the bots walk, by id.
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/paths/PathCreator.h"

class CatchImmigrantPathController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::PathCreator>> paths;

    // Path `pathID`; none (with an error log) for an id the scene does not hold.
    engine::PathCreator* SetBotToPath(int32_t pathID);
};

#pragma once
// The main menu's roadmap presenter. For now the calls the start-up makes; the roadmap it builds
// comes with the progression features.
#include "engine/objects/Behaviour.h"

namespace Zelta::Game::Component::Roadmap {

class RoadmapPresenter : public engine::Behaviour {
public:
    // Builds the roadmap once (again after a new level order).
    void Setup();
    // Subscribes the roadmap to the menu bus keys.
    void Initialize();
};

}  // namespace Zelta::Game::Component::Roadmap

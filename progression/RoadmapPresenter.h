#pragma once
// The main menu's roadmap presenter: builds the view and keeps it shown with the main menu.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "progression/RoadmapView.h"

namespace Zelta::Game::Component::Roadmap {

class RoadmapPresenter : public engine::Behaviour {
public:
    engine::Ref<RoadmapView> roadmapView;

    // Builds the roadmap (again after a new level order) and wires its buttons once.
    void Setup();
    // Subscribes the roadmap to the menu bus keys; they leave with the presenter.
    void Initialize();
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

}  // namespace Zelta::Game::Component::Roadmap

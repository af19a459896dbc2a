#include "progression/RoadmapPresenter.h"

namespace Zelta::Game::Component::Roadmap {

void RoadmapPresenter::Setup() {}

void RoadmapPresenter::Initialize() {}

}  // namespace Zelta::Game::Component::Roadmap

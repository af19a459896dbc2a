#pragma once
// The street patrol's canvas: the aim radar and bars, the ID card, the conversation, the decision,
// contraband, offer and arrest panels, the hand tutorial, the swipe hint and the fight tools' parts.
namespace engine {
class Scene;
}
namespace CopPatrol {
class StreetCop_UIManager;
}

namespace StreetPeopleScene {

CopPatrol::StreetCop_UIManager& BuildCanvas(engine::Scene& scene);

}  // namespace StreetPeopleScene

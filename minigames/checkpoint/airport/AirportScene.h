#pragma once
// The airport breath-check scene "Level_AirportAlcohol": the level root, the queue places, one
// passenger per entry of content/Airport/Days.json, the breathalyser, the puppet officers of the
// three takedowns and the decision UI.
namespace engine {
class Scene;
}

namespace AirPort::AirportScene {

inline constexpr const char* kSceneName = "Level_AirportAlcohol";

void Build(engine::Scene& scene);
void Register();

}  // namespace AirPort::AirportScene

#pragma once
// The tank chase scene "Chase_Tank": the road to "Finish" with the fleeing car, two pursuing police
// cars, the player's tank with its camera, crosshair, reload ring and rocket, two traffic waves and
// their triggers, and the progress, health and tutorial UI.
namespace engine {
class Scene;
}

namespace TankScene {

inline constexpr const char* kSceneName = "Chase_Tank";

void Build(engine::Scene& scene);
void Register();

}  // namespace TankScene

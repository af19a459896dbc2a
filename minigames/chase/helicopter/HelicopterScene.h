#pragma once
// The helicopter chase scene "Chase_Helicopter": the route above the road, the fleeing car in the
// right-hand lane with its health, two pursuing police cars, traffic, the helicopter with its rotor,
// gun, catch cone, rocket and camera rig, both finish markers, and the progress, health, catch and
// tutorial UI.
namespace engine {
class Scene;
}

namespace HelicopterScene {

inline constexpr const char* kSceneName = "Chase_Helicopter";

void Build(engine::Scene& scene);
void Register();

}  // namespace HelicopterScene

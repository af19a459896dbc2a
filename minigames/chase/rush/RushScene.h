#pragma once
// The car rush scene "Chase_CarRush": the police car with its twelve models, chase zone and ropes,
// the fleeing car with a model per car type, four recycled road tiles, traffic in every lane, the
// finish marker, the chase camera and the bar, catch and tutorial UI.
namespace engine {
class Scene;
}

namespace RushScene {

inline constexpr const char* kSceneName = "Chase_CarRush";

void Build(engine::Scene& scene);
void Register();

}  // namespace RushScene

#pragma once
// The car-cops level scene "Level_CarCops": the level root, one level per entry of
// content/CarCops/Levels.json with its car, driver and baggage, the officers per character, the
// camera on its path along the car, and the check screen.
namespace engine {
class Scene;
}

namespace CarCops::CarCopsScene {

inline constexpr const char* kSceneName = "Level_CarCops";
inline constexpr int kOfficers = 12;

void Build(engine::Scene& scene);
void Register();

}  // namespace CarCops::CarCopsScene

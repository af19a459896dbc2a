#pragma once
// The car-plate check's level scene "Level_ReadPlate": the level root, the level variants with their
// drivers (from content/CarPlate/Levels.json), the road variants, the traffic, the patrol car with
// its aiming rig and beam, the camera, the capture officer and the in-level UI.
namespace engine {
class Scene;
}

namespace CarPlateCheck::CarPlateScene {

inline constexpr const char* kSceneName = "Level_ReadPlate";
inline constexpr int kPatrolCarSkins = 12;
inline constexpr float kLaneX[3] = {-3.5f, 0.0f, 3.5f};

void Build(engine::Scene& scene);
void Register();

}  // namespace CarPlateCheck::CarPlateScene

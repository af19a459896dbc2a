#pragma once
// The pull-over's level scene "Level_Pullover": the manager as the first root, the road with its
// cars, the drivers of every day (from content/PullOver/DayDrivers.json), the cameras, the radar
// gun, the analyser, the slip printer, the frisk hands, and the control panels on their canvas.
namespace engine {
class Scene;
}

namespace Levels::PullOver::PullOverScene {

inline constexpr const char* kSceneName = "Level_Pullover";
// Police car models, one per car skin the player can select.
inline constexpr int kPoliceCarModels = 12;
inline constexpr int kCarModels = 4;

void Build(engine::Scene& scene);
void Register();

}  // namespace Levels::PullOver::PullOverScene

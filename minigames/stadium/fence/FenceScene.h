#pragma once
// The fence-push scene "Level_Fence": the root with its camera, the fence with its trail ring, the
// officer of every selectable character, the 30 crowd walkers with their dressers, hidden obstacles
// and the far edge, and the HUD with the start control, upgrades, milestone slots and the popup.
namespace engine {
class Scene;
}

namespace FenceLevel::FenceScene {

inline constexpr const char* kSceneName = "Level_Fence";
inline constexpr int kOfficers = 12;
inline constexpr int kWalkers = 30;
inline constexpr int kSegments = 22;
inline constexpr int kPopupTitleText = 6750;

void Build(engine::Scene& scene);
void Register();

}  // namespace FenceLevel::FenceScene

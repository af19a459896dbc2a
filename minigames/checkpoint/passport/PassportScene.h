#pragma once
// The passport-check scene "Level_Pasaport": the level root, the desk and waiting places, the 29
// passenger figures with their dressers, the passport with its paint surface, the puppet officers of
// the three takedowns, and the panels and hints.
namespace engine {
class Scene;
}

namespace EPassportLevel::PassportScene {

inline constexpr const char* kSceneName = "Level_Pasaport";
// Text ids of the first level's button hints: [0] approve, [1] suspicious.
inline constexpr int kApproveHintText = 6352;
inline constexpr int kSuspiciousHintText = 6351;

void Build(engine::Scene& scene);
void Register();

}  // namespace EPassportLevel::PassportScene

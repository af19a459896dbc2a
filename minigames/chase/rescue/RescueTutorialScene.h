#pragma once
// The rescue shooter's tutorial "rescue_tutorial": the rescue level's compound, officer, HUD and
// pools, with three target dummies at point 1 in place of the bots and the "hold to shoot" hint.
// The third fallen dummy wins the level.
#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {
class Scene;
}

namespace RescueTutorialScene {

inline constexpr const char* kSceneName = "rescue_tutorial";
inline constexpr int32_t kHoldToShootId = 7100;
inline constexpr int32_t kDummyHealth = 30;
// Where the dummies stand, in front of point 1.
inline constexpr engine::Vector3 kDummyAt[3] = {{3.0f, 0.0f, 23.0f}, {0.0f, 0.0f, 23.0f}, {-3.0f, 0.0f, 23.0f}};

void Build(engine::Scene& scene);
void Register();

}  // namespace RescueTutorialScene

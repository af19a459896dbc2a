#pragma once
// The rescue shooter scene "rescue_shooter": a four-point path through a compound with its bots,
// the officer's third-person body and first-person rig with every weapon, the pools, the HUD, the
// minigun offer shown when the level opens, and the completion banner.
#include <vector>

#include "minigames/chase/rescue/LevelData.h"
#include "minigames/chase/rescue/WeaponData.h"

namespace engine {
class Scene;
}

namespace RescueScene {

inline constexpr const char* kSceneName = "rescue_shooter";
// The offered minigun: an id of its own beside the inventory's weapons.
inline constexpr int32_t kMinigunID = 14;

// Text ids of the scene.
inline constexpr int32_t kOfferTitleId = 6550;
inline constexpr int32_t kDamageId = 6551;
inline constexpr int32_t kFireRateId = 6552;
inline constexpr int32_t kReloadId = 6553;
inline constexpr int32_t kMagazineId = 6554;
inline constexpr int32_t kGetItId = 6555;
inline constexpr int32_t kRescuedId = 6556;
inline constexpr int32_t kNoThanksId = 3306;
inline constexpr int32_t kHeadShotId = 7520;

Rescue::WeaponData Minigun();
// The level the scene plays, and how many bots each bot kind has in the scene.
Rescue::LevelData Level();
std::vector<int32_t> BotsPerKind();

void Build(engine::Scene& scene);
void Register();

}  // namespace RescueScene

#pragma once
// The tribune clean-up scene "TribuneCleanup": its level asset (the stand's grid, two jersey sets,
// the sub-levels), the seat template on the layer "Fan", the stand's camera and the countdown,
// catch count, banner and flag of its interface.
#include <memory>

namespace engine {
class Scene;
}

struct TribuneLevelData;

namespace TribuneScene {

inline constexpr const char* kSceneName = "TribuneCleanup";
inline constexpr const char* kFanLayerName = "Fan";
inline constexpr int kFanLayer = 9;
inline constexpr int32_t kHintTextId = 6403;

// The shipped level asset.
std::shared_ptr<TribuneLevelData> LevelAsset();

void Build(engine::Scene& scene);
void Register();

}  // namespace TribuneScene

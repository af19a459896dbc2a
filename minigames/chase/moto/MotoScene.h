#pragma once
// The motorcycle chase scene "Chase_Motorcycle": the fleeing bike's road to "Finish" with its lean
// triggers, the player's police bike with its rider models, catch zone, escort and camera, the
// traffic, the win cinematic's rig, and the progress, catch-meter, tap-to-play and tutorial UI.
namespace engine {
class Scene;
}

namespace MotoScene {

inline constexpr const char* kSceneName = "Chase_Motorcycle";
// Text ids the scene shows.
inline constexpr int kCatchingTextId = 6;
inline constexpr int kTapToPlayTextId = 8;
inline constexpr int kSwipeTextId = 9;
// One rider model per selectable character.
inline constexpr int kRiderModels = 8;

void Build(engine::Scene& scene);
void Register();

}  // namespace MotoScene

#pragma once
// The catch-the-immigrant scene "Level_CatchImmigrant": the level root, the night ground with the
// searchlight (the "Mal" trigger), the bot objects and their paths, and the clock and count UI.
namespace engine {
class Scene;
}

namespace CatchImmigrantScene {

inline constexpr const char* kSceneName = "Level_CatchImmigrant";
inline constexpr int kBotObjects = 4;

void Build(engine::Scene& scene);
void Register();

}  // namespace CatchImmigrantScene

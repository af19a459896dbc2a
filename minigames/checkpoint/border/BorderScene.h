#pragma once
// The border check scene "Level_BorderCheck": the level root, the barrier and toll bar, one car model
// per car type with its wheels, the check stages of content/Border/Level.json, the stage tools, the
// search walk (officer and dog models with their rigs, the two walk paths) and the level's panel.
namespace engine {
class Scene;
}

namespace Border::BorderScene {

inline constexpr const char* kSceneName = "Level_BorderCheck";

void Build(engine::Scene& scene);
void Register();

}  // namespace Border::BorderScene

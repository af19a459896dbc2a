#pragma once
// The body-cabin scene "Level_XrayBody": the level root with its catalogue and stages, the queue of
// men with their handcuffs, the scanner ray and tablet, the frisk hands and hit zones, the fight kit
// and the decision UI.
namespace engine {
class Scene;
}

namespace XrayBody::XrayBodyScene {

inline constexpr const char* kSceneName = "Level_XrayBody";

void Build(engine::Scene& scene);
void Register();

}  // namespace XrayBody::XrayBodyScene

#pragma once
// The seat puzzle scene "stadium_jam": the level's top-down cameras, the pools, the decoration,
// the sounds, the selection, the sub-levels of the table in play order and the in-level display.
namespace engine {
class Scene;
}

namespace StadiumJamScene {

inline constexpr const char* kSceneName = "stadium_jam";

void Build(engine::Scene& scene);
void Register();

}  // namespace StadiumJamScene

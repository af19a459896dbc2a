#pragma once
// The bomb-defuse scene "bomb_defuse": the level root with its camera, the rope board (six ropes,
// six start slots, seven sockets), the keypad, the timer and eighteen dressed characters with
// ragdolls, one of whom wears the bomb.
namespace engine {
class Scene;
}

namespace BombDefuseLevel {

inline constexpr const char* kSceneName = "bomb_defuse";

void BuildScene(engine::Scene& scene);
void RegisterScene();

}  // namespace BombDefuseLevel

#pragma once
// The start-up part of the main scene: the service layer, the splash and the first-run character
// selection, wired to the game manager.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class GameManager;
class LevelManager;

namespace MainSceneNew {

// `charSelect` is the canvas object the transition turns off at its centre.
void BuildStartup(engine::Scene& scene, engine::GameObject& managers, engine::GameObject& canvas,
                  engine::GameObject& home, engine::GameObject& charSelect, GameManager& game, LevelManager& levels);

}  // namespace MainSceneNew

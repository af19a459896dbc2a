#pragma once
// The success and fail panels of the main scene, built into their root objects.
namespace engine {
class GameObject;
}  // namespace engine
class GameManager;
class MainPageManager;

namespace MainSceneNew {

// Fills `success` and `fail` (stretched roots under the main canvas) with the panels' UI and wires
// them to the game manager and the main page.
void BuildResultPanels(engine::GameObject& success, engine::GameObject& fail, GameManager& game, MainPageManager& mainPage);

}  // namespace MainSceneNew

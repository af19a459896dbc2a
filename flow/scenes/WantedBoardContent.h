#pragma once
// The wanted board, its capture popup and their WantedPosterSystem, with the shipped wanted
// persons; wired to the main page's crime-board button and its mark.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class GameManager;
class MainPageManager;

namespace MainSceneNew {

// Adds the board and the popup on a canvas of their own; `page` is the main page holding the
// crime-board button.
void BuildWantedBoard(engine::Scene& scene, engine::GameObject& page, MainPageManager& mainPage, GameManager& game);

}  // namespace MainSceneNew

#pragma once
// The ad ladder in the main scene: the service and the reward pictures on the managers, the panel
// over the main page, and the main page's button with its badge.
namespace engine {
class GameObject;
}  // namespace engine
class AdLadderUIController;
class LevelManager;

namespace MainSceneNew {

// The main page's ad-ladder button (it opens the panel through the level manager) with its badge.
void BuildAdLadderButton(engine::GameObject& page);

// The service and the sprite registry on `managers`, the panel under `canvas` (hidden).
AdLadderUIController& BuildAdLadderPanel(engine::GameObject& canvas, engine::GameObject& managers);

// BuildAdLadderPanel, with the panel set as the level manager's adLadderPanel.
void BuildAdLadder(engine::GameObject& canvas, engine::GameObject& managers, LevelManager& levels);

}  // namespace MainSceneNew

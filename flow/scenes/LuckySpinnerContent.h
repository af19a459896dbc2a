#pragma once
// The lucky spinner in the main scene: its button on the main page (unlocked by level, with a badge
// while a spin is available) and its popup (wheel, spin button, countdown, reward popup), shown by
// the popup runner as popup 14.
namespace engine {
class GameObject;
}  // namespace engine
class PopupManager;

namespace MainSceneNew {

// Adds the spinner's button to the main page.
void AddLuckySpinnerButton(engine::GameObject& page);
// Adds the spinner's popup under `canvas` and registers it with the popup runner.
void BuildLuckySpinner(engine::GameObject& canvas, PopupManager& popups);

}  // namespace MainSceneNew

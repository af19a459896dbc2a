#pragma once
// The quest page and its QuestSystem, with the shipped quest tables; wired to the main page's quest
// button and its alert mark.
namespace engine {
class GameObject;
}  // namespace engine
class MainPageManager;

namespace MainSceneNew {

// Adds the quest page under `canvas`; `page` is the main page holding the quest button.
void BuildQuests(engine::GameObject& canvas, engine::GameObject& page, MainPageManager& mainPage);

}  // namespace MainSceneNew

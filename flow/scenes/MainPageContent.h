#pragma once
// The main page's content: what the home tab shows between levels.
namespace engine {
class GameObject;
}  // namespace engine
class MainPageManager;

namespace MainSceneNew {

// Fills `page` (the home tab's page, which carries `mainPage`).
void BuildMainPage(engine::GameObject& page, MainPageManager& mainPage);

}  // namespace MainSceneNew

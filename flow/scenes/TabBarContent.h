#pragma once
// The main menu's tab bar content: the home layout's five pages (shop, inventory, home, island,
// leaderboard) and the bottom bar that switches them.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class HomeLayoutManager;
class MainPageManager;

namespace MainSceneNew {

// Builds the pages and "BottomBar" into `home` (Canvas/HomeLayout, which gets the bar's manager), with
// `mainPage` (the existing Canvas/HomeLayout/MainPage) as the home tab's page, the police station and
// the soccer field in `scene`. Registers the bar for language changes with the localisation manager
// on `managers`, when there is one. Leaves `home` hidden: the start-up shows it once the remote
// configuration has been applied.
HomeLayoutManager& BuildTabBar(engine::Scene& scene, engine::GameObject& managers, engine::GameObject& home,
                               MainPageManager& mainPage);

}  // namespace MainSceneNew

#pragma once
// The two operation mission lists (bus escape, stadium): their panels with four rows each on a
// canvas of their own, their managers, and the main page's BombButton and SwatButton dressed with
// a lock, an unlock label and greyed icons.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace MainSceneNew {

// `page` is the main page holding BombButton and SwatButton.
void BuildMissionLists(engine::Scene& scene, engine::GameObject& page);

}  // namespace MainSceneNew

#pragma once
// The tribune clean-up's way in from the main menu: the main page's TribuneButton with its lock,
// unlock label and greyed icon, and the mission window (four entries) on a canvas of its own with
// its manager.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class TribuneUIManager;

namespace MainSceneNew {

// `page` is the main page, which gets the button.
TribuneUIManager& BuildTribune(engine::Scene& scene, engine::GameObject& page);

}  // namespace MainSceneNew

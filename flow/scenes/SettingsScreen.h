#pragma once
// The settings screen, built into a parent object (a stretched root under the main canvas).
namespace engine {
class GameObject;
}  // namespace engine
class SettingManager;

namespace MainSceneNew {

// Fills `parent` with the screen's UI and returns its manager. The screen starts hidden: the main
// page's settings button shows it, which refreshes it.
SettingManager& BuildSettingsScreen(engine::GameObject& parent);

}  // namespace MainSceneNew

#pragma once
// The main scene: it stays loaded for the whole game, and every level scene loads on top of it.
namespace MainSceneNew {

inline constexpr const char* kSceneName = "MainSceneNew";

// Registers the scene's builder. Safe to call again.
void Register();

}  // namespace MainSceneNew

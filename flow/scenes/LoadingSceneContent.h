#pragma once
// The loading scene: the first scene the game boots.
namespace LoadingSceneContent {

inline constexpr const char* kSceneName = "LoadingScene";

// Registers the scene's builder. Safe to call again.
void Register();

}  // namespace LoadingSceneContent

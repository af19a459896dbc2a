#pragma once
// The island map's scene, loaded on top of the main scene while the island tab is selected.
namespace IslandScene {

inline constexpr const char* kSceneName = "IslandScene";

// Registers the scene's builder. Safe to call again.
void Register();

}  // namespace IslandScene

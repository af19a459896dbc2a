#pragma once
// The scenes the host knows: the game's own, and the developer demos.
#include <string>
#include <vector>

namespace zelta::host {

// Registers every scene builder with the engine's scene registry. Safe to call again.
void RegisterHostScenes();

// The scene the host boots (the loading scene), or null for none (the host then starts in an empty scene).
const char* BootSceneName();

// The registered scenes that are not levels (the boot, main and island scenes, the demos).
std::vector<std::string> NonLevelSceneNames();

}  // namespace zelta::host

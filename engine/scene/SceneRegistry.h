#pragma once
// Scenes are C++ builder functions registered by name; each area registers its own.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
using SceneBuilder = std::function<void(Scene&)>;

class SceneRegistry {
public:
    // Registers (or replaces) the builder of a scene name.
    static void Register(const std::string& sceneName, SceneBuilder builder);
    static bool Contains(std::string_view sceneName);
    static const SceneBuilder* Find(std::string_view sceneName);
    static std::vector<std::string> Names();
    static void Unregister(std::string_view sceneName);
};

}  // namespace engine

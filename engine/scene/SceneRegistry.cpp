/*
 * Keeps scene builders by name in one process-wide sorted map that the registry's methods share.
 */
#include "engine/scene/SceneRegistry.h"

#include <map>

namespace engine {

namespace {
// The local static is built on first use, so code may register while other statics are still
// initialising. std::less<> lets find take a string_view directly.
std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}
}  // namespace

void SceneRegistry::Register(const std::string& sceneName, SceneBuilder builder) { Builders()[sceneName] = std::move(builder); }

bool SceneRegistry::Contains(std::string_view sceneName) { return Builders().find(sceneName) != Builders().end(); }

// The pointer leads into the map: adding other names leaves it valid, unregistering this one does
// not.
const SceneBuilder* SceneRegistry::Find(std::string_view sceneName) {
    auto it = Builders().find(sceneName);
    return it == Builders().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& kv : Builders()) names.push_back(kv.first);
    return names;
}

void SceneRegistry::Unregister(std::string_view sceneName) {
    auto it = Builders().find(sceneName);
    if (it != Builders().end()) Builders().erase(it);
}

}  // namespace engine

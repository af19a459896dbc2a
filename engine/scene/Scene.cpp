/*
 * Builds and lists a scene's root objects, which the scene owns through roots_.
 */
#include "engine/scene/Scene.h"

#include "engine/objects/GameObject.h"

namespace engine {

Scene::Scene(std::string sceneName, int sceneHandle) : name_(std::move(sceneName)), handle_(sceneHandle) {}

// Defined here because destroying roots_ needs the complete GameObject type, which the header only
// forward-declares.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    // Destroyed roots can still sit in roots_, so this list may be shorter than rootCount().
    for (const auto& r : roots_)
        if (!r->IsDestroyed()) out.push_back(r.get());
    return out;
}

GameObject& Scene::CreateGameObject(std::string objectName) {
    auto go = std::make_unique<GameObject>(std::move(objectName));
    GameObject& ref = *go;
    go->scene_ = this;
    roots_.push_back(std::move(go));
    return ref;
}

}  // namespace engine

#pragma once
// Live components of a type in every loaded scene, the keep-alive scene included: what a scene's
// manager table counts.
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

template <class T>
std::vector<const T*> LiveInstances() {
    std::vector<const T*> found;
    for (engine::Scene* scene : engine::Runtime::Current().Scenes().AllScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            for (T* c : root->GetComponentsInChildren<T>(true))
                if (!c->IsDestroyed()) found.push_back(c);
    return found;
}

#pragma once
// Reaching the shipped main scene's elements by path ("Canvas/SuccessPanel/ClaimButton") and tapping
// them as a finger would, through the event system.
#include <gtest/gtest.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UiFixture.h"

namespace scene_paths {

inline engine::GameObject* FindInScene(const std::string& sceneName, const std::string& path) {
    engine::Scene* scene = engine::SceneManager::GetSceneByName(sceneName);
    if (!scene) return nullptr;
    for (auto* root : scene->GetRootGameObjects()) {
        if (path == root->name) return root;
        if (path.rfind(root->name + "/", 0) == 0)
            if (auto* found = root->Find(path.substr(root->name.size() + 1))) return found;
    }
    return nullptr;
}

// A tap on the element's centre; fails the test when nothing is at the path.
inline void TapAt(engine::testing::World& world, engine::GameObject* target, const std::string& path) {
    ASSERT_NE(target, nullptr) << path;
    const auto centre = engine::UIBuilder::Rect(*target).WorldCenter();
    uitest::Tap(world, {centre.x, centre.y});
}

}  // namespace scene_paths

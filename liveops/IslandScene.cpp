#include "liveops/IslandScene.h"

#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "liveops/IslandManager.h"

namespace IslandScene {

namespace {

void Build(engine::Scene& scene) { scene.CreateGameObject("IslandManager").AddComponent<IslandSpace::IslandManager>(); }

}  // namespace

void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace IslandScene

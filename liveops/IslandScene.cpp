#include "liveops/IslandScene.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "liveops/IslandManager.h"
#include "liveops/IslandSceneParts.h"

namespace IslandScene {

namespace {

using engine::GameObject;

// The parts in the order their objects are made (the order the frame loop and the console see them).
void Build(engine::Scene& scene) {
    GameObject& cameraObject = scene.CreateGameObject("IslandCamera");
    cameraObject.tag = "MainCamera";
    // Behind and above the platform, looking down on the island.
    cameraObject.transform().SetLocalPosition({0.0f, 4.0f, -3.0f});
    cameraObject.transform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    IslandSpace::IslandManager& manager = Parts::BuildPlatform(scene, camera);
    GameObject& canvas = engine::UIBuilder::CreateCanvas("IslandCanvas", Parts::kCanvasOrder, &scene).gameObject();
    Parts::BuildScreen(canvas, manager);
    Parts::BuildStateMap(canvas, manager);
    Parts::BuildEffects(scene, canvas);
}

}  // namespace

void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace IslandScene

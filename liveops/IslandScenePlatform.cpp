/*
 * Builds the 3D side of the island scene: one platform object that carries the manager, the
 * islands below it and five areas on each island. BuildPlatform goes island by island and calls
 * AddArea for each area, which hangs up its child objects in a fixed order because they are found
 * by index. Named and Mesh give the parts materials whose names spell out their place. The
 * returned manager already knows its islands, and the later builders add the screen's objects to
 * it.
 */
#include "liveops/IslandSceneParts.h"

#include <memory>
#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "liveops/AreaController.h"
#include "liveops/IslandController.h"
#include "liveops/IslandManager.h"

namespace IslandScene::Parts {

namespace {

using engine::GameObject;
using IslandSpace::AreaController;
using IslandSpace::IslandController;
using IslandSpace::IslandManager;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::Child;

// Both tables below hold one entry per area. Raising the count alone would leave zeros in the new
// entries: no decorations, and an area standing at the island's origin.
constexpr int kAreas = 5;

// Where the areas of every island stand on it, their counters' side, and their building's fill
// range (the buildings' shader starts a little filled and tops out below its rim).
struct AreaDef {
    engine::Vector3 at;
    AreaController::BadgeAlign align;
    // In each row the two add up to 1: 0.10 + 0.90, 0.05 + 0.95, 0.00 + 1.00.
    float barStart, barTotal;
};
const AreaDef kAreaDefs[kAreas] = {
    {{-1.2f, 0.0f, -0.6f}, AreaController::BadgeAlign::Left, 0.10f, 0.90f},
    {{1.2f, 0.0f, -0.6f}, AreaController::BadgeAlign::Right, 0.10f, 0.90f},
    {{-1.0f, 0.0f, 0.8f}, AreaController::BadgeAlign::Left, 0.05f, 0.95f},
    {{1.0f, 0.0f, 0.8f}, AreaController::BadgeAlign::Right, 0.05f, 0.95f},
    {{0.0f, 0.0f, 0.1f}, AreaController::BadgeAlign::Left, 0.00f, 1.00f},
};
constexpr int kDecorations[kAreas] = {2, 3, 2, 3, 4};
constexpr int kTiles = 2;

// One area by the hierarchy the island reads: 0 the building root (animator) over the building
// (mesh), 1 the decorations, 2 the ground tiles, 3 the right and 4 the left badge anchor.
void AddArea(GameObject& island, int islandIndex, int a) {
    const AreaDef& def = kAreaDefs[a];
    // For island 2 and area 3 this is island2_area3, and the area's second decoration wears
    // island2_area3_decoration1.
    const std::string prefix = "island" + std::to_string(islandIndex) + "_area" + std::to_string(a);
    GameObject& go = Child(island, "Area" + std::to_string(a), def.at);
    auto& area = go.AddComponent<AreaController>();
    area.align = def.align;
    area.barStartAmount = def.barStart;
    area.totalBarAmount = def.barTotal;

    // The order in which the five children are made is their index, so a further child belongs
    // after BadgeLeft.
    GameObject& binaRoot = Child(go, "BuildingRoot");
    AddAnimator(binaRoot, "IslandBuilding.json");
    Mesh(Child(binaRoot, "Building", {0.0f, 0.3f, 0.0f}), Named(prefix + "_building"));

    GameObject& envs = Child(go, "Decorations");
    for (int k = 0; k < kDecorations[a]; ++k) {
        // A row with steps of 0.3 and growing height: four decorations run from x -0.4 to 0.5 and
        // from height scale 0.5 to 0.8. The crown is a child of its trunk, so it takes on the
        // trunk's scale.
        GameObject& env = Child(envs, "Decoration" + std::to_string(k), {-0.4f + 0.3f * k, 0.0f, 0.35f});
        env.transform().SetLocalScale({0.3f, 0.5f + 0.1f * k, 0.3f});
        Mesh(env, Named(prefix + "_decoration" + std::to_string(k)));
        // A tree's crown beside its trunk: every mesh under a decoration wears the area's look.
        if (k % 2 == 1) Mesh(Child(env, "Top", {0.0f, 0.6f, 0.0f}), Named(prefix + "_decoration" + std::to_string(k) + "_top"));
    }
    GameObject& ground = Child(go, "Ground");
    for (int t = 0; t < kTiles; ++t)
        Mesh(Child(ground, "Tile" + std::to_string(t), {-0.25f + 0.5f * t, -0.05f, 0.0f}), Named(prefix + "_ground" + std::to_string(t)));
    Child(go, "BadgeRight", {0.55f, 0.6f, 0.0f});
    Child(go, "BadgeLeft", {-0.55f, 0.6f, 0.0f});
}

}  // namespace

// Makes a new material on each call, even for a name used before, so changing one part's material
// leaves its namesakes alone.
std::shared_ptr<engine::Material> Named(const std::string& name) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    return material;
}

engine::MeshRenderer& Mesh(GameObject& go, const std::shared_ptr<engine::Material>& material) {
    auto& mesh = go.AddComponent<engine::MeshRenderer>();
    mesh.SetSharedMaterial(material);
    return mesh;
}

IslandManager& BuildPlatform(engine::Scene& scene, engine::Camera& camera) {
    GameObject& platform = scene.CreateGameObject("IslandManager");
    // Position and rotation equal the manager's _activePos and _activeRot. Change them together,
    // or the platform starts outside its active pose.
    platform.transform().SetLocalPosition({0.0f, 2.0f, 6.03f});
    platform.transform().SetLocalEulerAngles({-20.0f, 0.0f, 0.0f});
    auto& manager = platform.AddComponent<IslandManager>();
    manager.mainCam = camera;
    // The islands hang under this child while the confetti hangs on the platform itself, so moving
    // the child shifts the islands without the confetti.
    GameObject& inside = Child(platform, "Inside", {0.0f, 1.0f, 0.0f});
    manager.insideParentObj = inside;
    for (int i = 0; i < kIslandCount; ++i) {
        GameObject& island = Child(inside, "Island" + std::to_string(i));
        auto& controller = island.AddComponent<IslandController>();
        for (int a = 0; a < kAreas; ++a) AddArea(island, i, a);
        // Made after the areas, which thereby keep the child indexes 0 to 4.
        controller.yedekZemin = Child(island, "SpareGround", {0.0f, -0.1f, 0.0f});
        manager.islandControllers.emplace_back(controller);
        // Pushed in the same pass as the controller, so one index means the same island in both
        // lists.
        manager.passiveMats.push_back(Named("island" + std::to_string(i) + "_passive"));
        island.SetActive(i == 0);
    }
    auto& confetti = Child(platform, "Confetti", {0.0f, 2.0f, 0.0f}).AddComponent<engine::ParticleSystem>();
    confetti.main().playOnAwake = false;
    confetti.main().loop = false;
    confetti.main().duration = 2.0f;
    confetti.gameObject().SetActive(false);
    manager.confettiEffect = confetti;
    return manager;
}

}  // namespace IslandScene::Parts

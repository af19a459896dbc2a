#pragma once
// The island scene's parts, one file each, built in this order by IslandScene.cpp: the platform with
// the islands, the screen over it, the state map, the flying icons and the splashes.
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Material;
class MeshRenderer;
class Scene;
}  // namespace engine
namespace IslandSpace {
class IslandManager;
}

namespace IslandScene::Parts {

// Above the main menu's canvas, below the narrator, the toasts and the transition.
inline constexpr int kCanvasOrder = 5;

struct IslandDef {
    const char* stateName;    // the state on the map
    int32_t stateNameId;      // its text id
    engine::Color ribbon;     // the ribbon's colour
    engine::Vector2 onMap;    // the state's place on the map
};
inline const IslandDef kIslands[] = {
    {"California", 7403, {0.95f, 0.55f, 0.20f}, {-300, -300}}, {"New York", 7404, {0.25f, 0.55f, 0.95f}, {300, 250}},
    {"Nevada", 7405, {0.90f, 0.80f, 0.25f}, {-250, 0}},        {"Florida", 7406, {0.30f, 0.80f, 0.45f}, {300, -350}},
    {"Texas", 7407, {0.80f, 0.25f, 0.25f}, {0, -150}},         {"Washington", 7408, {0.55f, 0.35f, 0.85f}, {-200, 350}},
};
inline constexpr int kIslandCount = static_cast<int>(std::size(kIslands));

// A material known by its name alone: the look the island's views switch between.
std::shared_ptr<engine::Material> Named(const std::string& name);
engine::MeshRenderer& Mesh(engine::GameObject& go, const std::shared_ptr<engine::Material>& material);

// The platform the islands stand on (the manager's object), the islands with their areas and the
// confetti; the camera looks at it.
IslandSpace::IslandManager& BuildPlatform(engine::Scene& scene, engine::Camera& camera);
// The island screen: the view text, the ribbons, the hold area, the counters and the reward bubble,
// the badge and cup buttons, the island and close buttons, the backdrop with its pins, and the views'
// object lists.
void BuildScreen(engine::GameObject& canvas, IslandSpace::IslandManager& manager);
// The state map panel, with one state per island, and its close button.
void BuildStateMap(engine::GameObject& canvas, IslandSpace::IslandManager& manager);
// The pools of flying icons (badges, gold, cups) and of splashes.
void BuildEffects(engine::Scene& scene, engine::GameObject& canvas);

}  // namespace IslandScene::Parts

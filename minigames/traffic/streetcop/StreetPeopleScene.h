#pragma once
// The street patrol's level scene, built from the shipped layouts: the street with its roads and
// NPCs, the officer with his dog, the camera with the lock-on trigger, the chase road with its
// obstacles, the fight kit and the level's canvas.
namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine
namespace CopPatrol {
class StreetCop_UIManager;
struct StreetPatrolContent;
}  // namespace CopPatrol
class StreetCop_GameManager;

namespace StreetPeopleScene {

inline constexpr const char* kSceneName = "Level_StreetPeople";

// The level's common rig, shared with the car-ticket street: the root, the walk roads, the officer
// with his dog and aim, the camera with the lock-on trigger, the canvas, the fight kit, the cart,
// the fighter cop, the tutorial arrow and the VIP icon. The caller adds the layouts.
struct PatrolRig {
    StreetCop_GameManager* root = nullptr;
    CopPatrol::StreetCop_UIManager* ui = nullptr;
    engine::GameObject* officer = nullptr;
    engine::GameObject* camera = nullptr;
    engine::Camera* levelCamera = nullptr;
};
PatrolRig BuildPatrolRig(engine::Scene& scene, const CopPatrol::StreetPatrolContent& content);

// Registers the scene's builder. Safe to call again.
void Register();

}  // namespace StreetPeopleScene

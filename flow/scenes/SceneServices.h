#pragma once
// The main scene's shared services that have no screen of their own: the sound manager, the
// telemetry counters, the tracking-status receiver and the local notifications; and the toasts, on a
// canvas of their own above the levels' panels.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class InGameNotiManager;

namespace MainSceneNew {

// On the Managers object, which the service layer keeps across scene loads. Before the boosts, so
// the notifications' launch clean-up runs before the boosts schedule their warnings.
void AddNotifications(engine::GameObject& managers);
void AddSceneServices(engine::Scene& scene, engine::GameObject& managers);
InGameNotiManager& BuildToasts(engine::Scene& scene);

}  // namespace MainSceneNew

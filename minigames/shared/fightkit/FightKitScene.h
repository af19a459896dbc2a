#pragma once
// What the levels with a resisting suspect place alike from the fight kit: the red flash of a knife
// hit, and the baton and taser tools with their hints.
namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class BatonManager;
class ResisterHitManager;
class TazerManager;

namespace FightKitScene {

// Stretched over `canvas`, hidden until a hit lands.
engine::GameObject& RedFrame(engine::GameObject& canvas);
// Under `kit`: the baton, its three hit effects and its hint on `canvas`; the tool starts put away.
BatonManager& BatonTool(engine::GameObject& kit, engine::GameObject& canvas, engine::Camera& camera, ResisterHitManager& counter);
// Under `kit`: the aim on `canvas`, the electric effect and the hint; the tool starts put away.
TazerManager& TazerTool(engine::GameObject& kit, engine::GameObject& canvas, engine::Camera& camera, ResisterHitManager& counter);

}  // namespace FightKitScene

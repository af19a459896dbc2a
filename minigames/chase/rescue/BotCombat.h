#pragma once
// A bot's fight: it runs to its firing position, turns to the officer, raises its gun and fires at
// its fire interval, each shot hitting with its chance; an empty magazine means a crouched reload.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "minigames/chase/rescue/HumanoidData.h"
#include "minigames/chase/rescue/IState.h"

namespace engine {
class Animator;
class GameObject;
class MultiAimConstraint;
class Rig;
class RigBuilder;
class Transform;
}  // namespace engine

namespace Rescue {

class EquipmentController;
class RescueBotBehaviour;
class RescueWeaponHolder;

class BotCombat : public engine::Behaviour, public IState {
public:
    engine::Ref<engine::RigBuilder> rigBuilder;
    engine::Ref<engine::GameObject> indicator;  // shown when a shot of this bot hits the officer
    std::vector<engine::Ref<engine::Rig>> rigs;  // one aim rig per weapon kind, at kind - 1
    std::vector<engine::Ref<engine::MultiAimConstraint>> bodyAims;
    engine::Ref<engine::MultiAimConstraint> handAim;
    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<engine::Transform> parentTransfrom;
    engine::Event<int32_t> OnDamagePlayer;  // the damage of a shot that hits
    engine::Ref<EquipmentController> equipmentController;
    engine::Ref<engine::Animator> animator;
    float runningSpeed = 4.0f;
    engine::Vector3 toPosition{};
    engine::Vector3 playerPosition{};
    RescueBotData botData;
    engine::Ref<RescueWeaponHolder> weapon;
    engine::Ref<RescueBotBehaviour> botBehaviour;
    engine::Coroutine reFireCor;
    engine::Coroutine reloadCor;
    bool isDeath = false;

    static int ReloadId();
    static int CrouchId();
    static int AimId();
    static int ShootingId();

    void Awake() override;
    ::Rescue::BotState BotState() const override { return ::Rescue::BotState::Combat; }
    void StartState() override;
    void EndState() override;

    // Where the fight is: running to the firing position, turning, or firing (also reloading).
    enum class Phase { Idle, Running, Turning, Firing };
    Phase CurrentPhase() const { return phase_; }

private:
    engine::Tween runTween_;
    engine::Tween runLookTween_;
    engine::Tween turnTween_;
    Phase phase_ = Phase::Idle;

    void KillMoves();
    void Run();
    void Turn();
    void FightStart();
    void SetAims();
    void WeaponFire();
    void Reload();
};

}  // namespace Rescue

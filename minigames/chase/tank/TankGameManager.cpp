/*
 * Decides the tank chase and reports on it. Level opening and closing both go through ResetAll,
 * which restores the state, time scale, tutorial and registered parts. During play the damage code
 * calls GameFinished and the vehicles call GameFailed; the first accepted call moves the state
 * away from None, which halts the vehicles, and ShowPanel passes the result on. LevelStatusLine
 * only reads the other parts and returns one line of text.
 */
#include "minigames/chase/tank/TankGameManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMeshPro.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "minigames/chase/tank/TankAttack.h"
#include "minigames/chase/tank/TankCarPathFollower.h"
#include "minigames/chase/tank/TankDamageGetter.h"
#include "minigames/chase/tank/TankRocket.h"
#include "minigames/chase/tank/TankTraffic.h"

namespace TankLevel {

// The reset comes first, so the quest log and the menu step run on a chase in its starting state.
void TankGameManager::OnLevelInit() {
    ResetAll();
    LogChaseQuest();
    CloseMenuBehind();
}

void TankGameManager::OnLevelClose() {
    ResetAll();
    ForgetChaseLevel();
}

// When BeginReset returns true the current physics step is stored. This must come before Reseting,
// which hands startFixedDelta to SetTimeScale; the result panel uses the same value later.
void TankGameManager::ResetAll() {
    if (BeginReset()) startFixedDelta = engine::Time::fixedDeltaTime();
    Reseting();
    // The manager is among its own resettable parts, so its reset runs a second time here.
    resetables.ResetEach();
    if (auto* text = tutorialText.Get()) text->SetText(Localizator::Localize(kTutorialTextId, ""));
    if (auto* label = suspect.Get()) label->SetText(Localizator::Localize(kSuspectTextId, ""));
}

void TankGameManager::Reseting() {
    if (auto* overlay = tutorial.Get()) overlay->SetActive(true);
    state = TankState::None;
    ChaseLevel::SetTimeScale(1.0f, startFixedDelta);
    isGonnaLose = false;
}

// A distance of 150 with an end of 600 fills the bar to 0.25; without a fleeing car it is empty.
void TankGameManager::FixedUpdate() {
    CloseTutorialOnTouch();
    if (auto* bar = fillBar.Get()) {
        const TankCarPathFollower* fleeing = enemy.Get();
        // An end distance of 0 would divide by zero: the bar stays empty.
        bar->SetFillAmount(fleeing && pathEndValue > 0.0f ? fleeing->distanceTravelled / pathEndValue : 0.0f);
    }
}

// A set isGonnaLose blocks a win but not a fail. The state test comes before the latch, so a call
// made after the decision does not reach it.
void TankGameManager::GameFinished() {
    if (state != TankState::None || isGonnaLose) return;
    if (!latch_.Accept("a win", this)) return;
    state = TankState::Win;
    engine::Debug::Log("Game Winned", this);
    ShowPanel(true);
}

void TankGameManager::GameFailed() {
    if (state != TankState::None) return;
    if (!latch_.Accept("a fail", this)) return;
    if (GameManager* game = GameManager::instance()) game->ShowRadioFeedback(RadioFeedback::Negative);
    state = TankState::Fail;
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Explosion);
    engine::Debug::Log("Game Failed", this);
    ShowPanel(false);
}

// The callback holds a Ref, not this, so it does nothing if the manager is gone when it runs. It
// puts the state back to None, so Win or Fail lasts only until then.
void TankGameManager::ShowPanel(bool isWin) {
    engine::Ref<TankGameManager> self(this);
    StartResult(ChaseLevel::Chase::Tank, isWin, 1.0f, startFixedDelta, [self] {
        if (self) self->state = TankState::None;
    });
}

void TankGameManager::ShakeCam() {
    if (engine::Transform* follow = camFollow.Get())
        engine::Tweens::ShakeRotation(*follow, 0.2f, 5.0f, 10, 90.0f, true, engine::ShakeRandomnessMode::Full);
}

std::string TankGameManager::LevelStatusLine() const {
    std::string line = "tank chase | state ";
    line += StateWord(state == TankState::None ? "none" : state == TankState::Win ? "win" : "fail", "win", "fail");
    if (const auto* overlay = tutorial.Get(); overlay && overlay->activeSelf()) line += " | tutorial: drag to aim, release to fire";
    const engine::Camera* cam = levelCam.Get();
    // Dereferences cam, so the uses below test cam first. A point with z at or below 0 is not in
    // front of the camera, where x and y would mislead, hence the word instead of numbers.
    auto screen = [cam](const engine::Transform& t) {
        const engine::Vector3 p = cam->WorldToScreenPoint(t.position());
        return p.z > 0.0f ? fmt::format("({:.0f}, {:.0f})", p.x, p.y) : std::string("(behind)");
    };
    if (const TankCarPathFollower* fleeing = enemy.Get()) {
        line += ChaseLevel::FleeingCarLine(fleeing->distanceTravelled, pathEndValue);
        // Where to aim: the middle of the car's body, not its wheels.
        if (cam) {
            const auto* body = fleeing->GetComponent<engine::BoxCollider>();
            const engine::Vector3 middle = fleeing->transform().TransformPoint(body ? body->center() : engine::Vector3::zero);
            const engine::Vector3 p = cam->WorldToScreenPoint(middle);
            line += p.z > 0.0f ? fmt::format(" at ({:.0f}, {:.0f})", p.x, p.y) : std::string(" (behind)");
        }
    }
    if (const TankDamageGetter* damage = enemyDamage.Get())
        // The last hit may take it below zero; a health bar shows it empty.
        line += fmt::format(" | health {:.0f}/{:.0f}", std::max(damage->currentHp, 0.0f), damage->maxHP);
    if (const TankAttack* gun = attack.Get()) {
        // The same strict comparison as in OnMouseInputUp, so the line says full exactly when a
        // release would pass the reload test.
        if (gun->reloadTimer > TankAttack::kReloadSeconds)
            line += " | ring full";
        else
            line += fmt::format(" | ring {:.0f}% reloading", std::clamp(gun->reloadTimer, 0.0f, 1.0f) * 100.0f);
        if (cam && gun->crosshair) line += " | crosshair " + screen(*gun->crosshair);
        if (gun->isInputDown) line += " held";
        const engine::Transform* rocket = gun->rockets.empty() ? nullptr : gun->rockets.front().Get();
        const TankRocket* flight = rocket ? rocket->GetComponent<TankRocket>() : nullptr;
        if (flight && flight->isFired && cam) line += " | rocket flying at " + screen(*rocket);
    }
    // A car lands in one count only: the hit is tested before canMove, so a struck car whose
    // canMove is still set counts as hit and not as moving.
    int waiting = 0, moving = 0, byRocket = 0, byTank = 0;
    for (const auto& ref : traffic)
        if (const ConstantMove* car = ref.Get()) {
            if (car->hitBy == ConstantMove::Hit::Rocket)
                ++byRocket;
            else if (car->hitBy == ConstantMove::Hit::Tank)
                ++byTank;
            else
                ++(car->canMove ? moving : waiting);
        }
    if (!traffic.empty()) {
        line += fmt::format(" | traffic {} waiting, {} moving", waiting, moving);
        if (byRocket > 0) line += fmt::format(", {} hit by a rocket", byRocket);
        if (byTank > 0) line += fmt::format(", {} hit by the tank", byTank);
    }
    line += EndedLine();
    return line;
}

}  // namespace TankLevel

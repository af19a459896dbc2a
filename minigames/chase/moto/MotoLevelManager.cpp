/*
 * Runs one play of the motorcycle chase as a small state machine. ResetAll puts it in Wait, a tap
 * in Update moves it to Play, and GameFinished or GameFailed moves it to Win or Fail. While
 * playing, Update raises the acceleration that traffic reads to scale its steps. Both endings pass
 * through the latch, so the first one decides the play, and ShowPanel's routine later hands the
 * state back to Play. For that reason the latch, not the state, tells whether a play has ended,
 * until ResetAll clears it.
 */
#include "minigames/chase/moto/MotoLevelManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMeshPro.h"
#include "engine/time/Time.h"
#include "flow/game/GameManager.h"
#include "minigames/chase/moto/MotoParts.h"
#include "minigames/chase/moto/MotoPathFollower.h"
#include "minigames/chase/moto/MotoWinController.h"
#include "minigames/chase/moto/PlayerMotoController.h"

namespace MotoLevel {

// Writes local values, so the pose is relative to the target's parent. Without withScale the
// target keeps the scale it has.
void ApplyPose(engine::Transform& target, const TolviHelper::ETransform& pose, bool withScale) {
    target.SetLocalPosition(pose.pos);
    target.SetLocalEulerAngles(pose.rot);
    if (withScale) target.SetLocalScale(pose.sca);
}

// The pointer leads into datas.transforms, so it holds only while that vector is not resized or
// replaced. Callers must handle null: with 16 poses, index 16 is logged and refused.
const TolviHelper::ETransform* MotoLevelManager::Pose(size_t index) const {
    if (index < datas.transforms.size()) return &datas.transforms[index];
    engine::Debug::LogWarning(fmt::format("MotoLevelManager: no recorded pose {} (the data holds {})", index,
                                          datas.transforms.size()),
                              this);
    return nullptr;
}

void MotoLevelManager::Start() {
    // A scene run without the level manager resets itself.
    if (isTesting) ResetAll();
}

void MotoLevelManager::OnLevelClose() {
    if (PlayerMotoController* bike = motoController.Get()) bike->StopCurrent();
}

void MotoLevelManager::ResetAll() {
    // First run only: the fixed step is read once, to be handed to the panel routine later, and
    // the parts to reset are collected once and reused by every later reset.
    if (!isInited) {
        startDeltaTime = engine::Time::fixedDeltaTime();
        resetables.Collect(gameObject());
        isInited = true;
    }
    tutorialCorStarted = false;
    latch_.Clear();
    if (auto* overlay = tutorial.Get()) overlay->SetActive(false);
    if (auto* overlay = waitPlay.Get()) overlay->SetActive(true);
    state = MotoState::Wait;
    acceleration = 0.0f;
    // Comes after the latch, state and acceleration are back at their start values, so a part that
    // reads the manager while resetting sees the new play.
    resetables.ResetEach();
    if (auto* label = suspect.Get()) label->SetText(Localizator::Localize(kSuspectTextId, ""));
}

void MotoLevelManager::Update() {
    const bool touched = engine::Input::GetMouseButtonDown(0);
    bool startedNow = false;
    if (state == MotoState::Wait && touched) {
        state = MotoState::Play;
        if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Siren);
        if (auto* overlay = tutorial.Get()) overlay->SetActive(true);
        if (auto* overlay = waitPlay.Get()) overlay->SetActive(false);
        startedNow = true;
    }
    // The touch that starts the chase does not start the tutorial's timer; the next one does.
    if (!startedNow && touched && !tutorialCorStarted)
        ChaseLevel::StartCloseTutorial(*this, tutorialCorStarted, tutorial);
    // Runs in the starting frame too. At the default rate of 0.5 the value climbs from 0 to 1 in
    // two seconds; in the other states it stays where it was.
    if (state == MotoState::Play)
        acceleration = std::clamp(acceleration + engine::Time::deltaTime() * accelerationRate, 0.0f, 1.0f);
}

void MotoLevelManager::GameFinished() {
    // A refused result returns before anything changes, so a catch and a crash in one play still
    // give a single panel and radio message.
    if (!latch_.Accept("a win", this)) return;
    state = MotoState::Win;
    if (GameManager* game = GameManager::instance()) game->ShowRadioFeedback(RadioFeedback::Positive);
    if (auto* lines = speedLines.Get()) lines->Stop();
    ShowPanel(true);
}

void MotoLevelManager::GameFailed() {
    if (!latch_.Accept("a fail", this)) return;
    if (auto* lines = speedLines.Get()) lines->Stop();
    state = MotoState::Fail;
    if (GameManager* game = GameManager::instance()) game->ShowRadioFeedback(RadioFeedback::Negative);
    ShowPanel(false);
}

void MotoLevelManager::ShowPanel(bool isWin) {
    // Kept apart from the state because the callback below overwrites the state, and
    // LevelStatusLine still has to name the result.
    lastWasWin_ = isWin;
    // The callback runs later, so it holds a Ref and tests it before touching the state.
    engine::Ref<MotoLevelManager> self(this);
    StartCoroutine(ChaseLevel::ShowPanel(engine::Ref<engine::Behaviour>(this),
                                         ChaseLevel::PanelRuleFor(ChaseLevel::Chase::Motorcycle), isWin, 1.0f,
                                         startDeltaTime, [self] {
                                             if (self) self->state = MotoState::Play;
                                         }));
}

std::string MotoLevelManager::LevelStatusLine() const {
    static constexpr const char* kStates[] = {"wait", "play", "win", "fail"};
    // The names are looked up by the enum's number, so their order has to match MotoState; a
    // number above 3 prints as "?".
    const auto index = static_cast<size_t>(state);
    std::string line = "motorcycle chase | state ";
    // Once ended, the state the play ended in: the panel routine puts the state back to play.
    line += latch_.ended() ? (lastWasWin_ ? "win" : "fail") : index < 4 ? kStates[index] : "?";
    if (const auto* overlay = waitPlay.Get(); overlay && overlay->activeSelf()) line += " | tap to play";
    if (const auto* overlay = tutorial.Get(); overlay && overlay->activeSelf()) line += " | tutorial: drag to steer";
    line += fmt::format(" | acceleration {:.2f}", acceleration);
    if (const PlayerMotoController* bike = motoController.Get()) {
        line += fmt::format(" | speed {:.1f}", bike->moveSpeed);
        if (const auto* steer = bike->objectToDrag.Get()) line += fmt::format(" | lane {:.2f}", ChaseLevel::Tidy(steer->localPosition().x, 2));
        // The gap is the straight line between the two bikes in world space, not a distance along
        // the road.
        if (const MotoPathFollower* fleeing = enemy.Get())
            line += fmt::format(" | gap {:.1f}", (fleeing->transform().position() - bike->transform().position()).magnitude());
        if (bike->isInputDown) line += " held";
        // MotoCrash::Crash switches this collider off and its Reseting switches it on again, so
        // the enabled flag doubles as the record of a crash.
        if (const auto* crash = bike->GetComponent<MotoCrash>(); crash && crash->crashCollider && !crash->crashCollider->enabled())
            line += " | crashed into traffic";
    }
    if (const MotoChaser* zone = chaser.Get()) {
        line += " | catch " + MotoChaser::MeterText(zone->catchTimer, zone->catchValue);
        if (const PlayerMotoController* bike = motoController.Get(); bike && bike->isChasing) line += " in the zone";
    }
    if (const MotoPathFollower* fleeing = enemy.Get()) line += fmt::format(" | fleeing bike {:.1f}", fleeing->distanceTravelled);
    // Fill has no upper limit: a distance of 120 over an end of 100 gives 1.2, which the clamp
    // prints as 100%.
    if (const MotoFinishUI* bar = progress.Get()) line += fmt::format(" | progress {:.0f}%", std::clamp(bar->Fill(), 0.0f, 1.0f) * 100.0f);
    if (const MotoWinController* scene = win.Get(); scene && scene->Thrown()) line += " | the fleeing rider kicked off";
    if (latch_.ended()) line += lastWasWin_ ? " | ended: won" : " | ended: lost";
    return line;
}

}  // namespace MotoLevel

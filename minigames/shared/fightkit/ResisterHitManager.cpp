/*
 * Times the suspect's knife swings and counts the ones that land. Update only starts the swing
 * animation; the hit itself arrives through Hit, which informs the tool, and on the losing one
 * also opens the fail panel. _isReady is the shared switch: while it is false no swing starts and
 * no hit can end the fight.
 */
#include "minigames/shared/fightkit/ResisterHitManager.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "flow/game/GameManager.h"
#include "persistence/DataModel.h"

using ZeltaSDK::DataModel;

void ResisterHitManager::Init(engine::Animator* manAnimator, std::function<void()> onLose, std::function<void()> onHitted) {
    if (auto* frame = hitRedPanel.Get()) frame->SetActive(false);
    _onLose = std::move(onLose);
    _onHitted = std::move(onHitted);
    _manAnimator = manAnimator;
    _isReady = true;
    _hitCount = 0;
    // The first swing comes half a second after arming.
    _onCounterHitElapsedTime = kFirstSwingElapsed;
}

void ResisterHitManager::Update() {
    if (!_isReady) return;
    // With a 0.02 s step the first swing, starting from 2.5 of 3, comes after about 25 frames and
    // later ones about 150 frames apart.
    _onCounterHitElapsedTime += engine::Time::fixedDeltaTime();
    if (_onCounterHitElapsedTime < _onCounterHitTotalTime) return;
    _onCounterHitElapsedTime = 0.0f;
    if (auto* animator = _manAnimator.Get()) {
        animator->ResetTrigger("bicak_sallama");
        animator->SetTrigger("bicak_salla");
    }
}

void ResisterHitManager::Hit() {
    if (auto* frame = hitRedPanel.Get()) frame->SetActive(true);
    ++_hitCount;
    if (_onHitted) _onHitted();
    // A hit during a pause counts but cannot end the fight until one lands while the counter runs.
    if (_hitCount < _totalHitCount || !_isReady) return;
    if (_onLose) _onLose();
    if (auto* game = GameManager::instance()) {
        // Worked out now and captured by value, so the panel's answer needs nothing from this
        // object, which may be gone by then.
        const LostLevelCounter counter = CounterOnLoss();
        game->ShowFailPanel(1.0f, true, [counter](bool replay) { OnFailDialogResult(counter, replay); });
        game->SetNewspaperTitle(FailNewsTitle::Injury, "");
    }
    // Keeps later hits from opening the fail panel again; Init must run before another fight can
    // be lost.
    _isReady = false;
}

ResisterHitManager::LostLevelCounter ResisterHitManager::CounterOnLoss() const {
    if (!advancesLevelCounter) return LostLevelCounter::None;
    return isBorderCheck ? LostLevelCounter::BorderCheck : LostLevelCounter::XrayKabin;
}

void ResisterHitManager::OnFailDialogResult(LostLevelCounter counter, bool replay) {
    // A replay stays on the same level, so the stored number must not move.
    if (replay) return;
    if (counter == LostLevelCounter::BorderCheck)
        DataModel::BorderCheckNumber().SetValue(DataModel::BorderCheckNumber().Value() + 1);
    else if (counter == LostLevelCounter::XrayKabin)
        DataModel::XrayKabinNumber().SetValue(DataModel::XrayKabinNumber().Value() + 1);
}

void ResisterHitManager::PauseCounter() {
    if (auto* animator = _manAnimator.Get()) animator->ResetTrigger("bicak_sallama");
    _isReady = false;
}

void ResisterHitManager::ResumeCounter() {
    _isReady = true;
    // The wait starts over, so each release of the tool gives the player a full interval before
    // the next swing.
    _onCounterHitElapsedTime = 0.0f;
}

void ResisterHitManager::StopCounter() {
    _onCounterHitElapsedTime = 0.0f;
    _isReady = false;
}

void ResisterHitManager::OnDisable() {
    _isReady = false;
    _onCounterHitElapsedTime = 0.0f;
    // Switches off the object itself, so reactivating a parent does not bring the counter back;
    // ArmCounter has to activate it again.
    gameObject().SetActive(false);
}

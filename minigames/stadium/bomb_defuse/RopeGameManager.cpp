#include "minigames/stadium/bomb_defuse/RopeGameManager.h"

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "minigames/stadium/bomb_defuse/BombDefuseManager.h"
#include "minigames/stadium/bomb_defuse/BombUIManager.h"
#include "minigames/stadium/bomb_defuse/RopeInputHandler.h"

namespace BombDefuseLevel {

void RopeGameManager::SetupGame(int defuseTime) {
    if (auto* keypad = defuseManager.Get()) keypad->Resetting();
    startTimer = false;
    if (auto* rig = cam.Get()) rig->SetLocalPosition(camStartPos);
    beepTimer = 1.0f;
    timer = CountdownFor(defuseTime);
    if (auto* ui = uiManager.Get()) ui->UpdateText(timer);
    if (auto* rig = cam.Get()) {
        engine::Ref<RopeGameManager> self(this);
        engine::Tweens::LocalMove(*rig, camEndPos, 1.0f)
            .SetDelay(1.5f)
            .SetEase(engine::Ease::InOutCirc)
            .OnComplete([self] {
                if (auto* game = self.Get()) {
                    game->startTimer = true;
                    game->gameState = RopeGameState::Play;
                }
            });
    }
}

void RopeGameManager::Reseting() {
    gameState = RopeGameState::Wait;
    if (auto* input = RopeInputHandler::Instance()) input->anyInputPressed = false;
}

void RopeGameManager::GetDefuseState() {
    gameState = RopeGameState::Defuse;
    if (auto* keypad = defuseManager.Get()) keypad->SetBombDefuse();
    if (ZeltaSDK::SoundManager* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Ufo);
}

void RopeGameManager::GameFinished() {
    gameState = RopeGameState::Success;
    if (ZeltaSDK::SoundManager* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::MaleWoho);
    ZeltaSDK::Helper::Vibrate(VibrationType::Success);
}

void RopeGameManager::GameFailed() {
    gameState = RopeGameState::Fail;
    if (auto* ui = uiManager.Get()) ui->GameFailed();
}

void RopeGameManager::CountDown(float step) {
    if (gameState != RopeGameState::Play && gameState != RopeGameState::Defuse) return;
    if (!startTimer) return;
    if (timer > 0.0f) {
        if (auto* ui = uiManager.Get()) ui->UpdateText(timer);  // shown before the decrement
        timer -= step;
        beepTimer -= step;
        if (beepTimer < 0.0f && timer > 1.0f) {
            if (ZeltaSDK::SoundManager* sound = ZeltaSDK::SoundManager::instance()) {
                beepTimer = 1.0f;
                sound->Play(ZeltaSDK::WhichSound::Beep);
            }
        }
    }
    if (timer <= 0.0f) GameFailed();
}

void RopeGameManager::FixedUpdate() {
    if (isTest) return;
    CountDown(engine::Time::fixedDeltaTime());
}

}  // namespace BombDefuseLevel

#include "minigames/stadium/bomb_defuse/RopeGameManager.h"

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "flow/game/GameManager.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "minigames/stadium/bomb_defuse/BombDefuseManager.h"
#include "minigames/stadium/bomb_defuse/BombUIManager.h"
#include "minigames/stadium/bomb_defuse/RopeInputHandler.h"
#include "minigames/stadium/bomb_defuse/RopeLevelManager.h"

namespace BombDefuseLevel {

namespace {

ZeltaSDK::SoundManager* Sound() { return ZeltaSDK::SoundManager::instance(); }

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}

}  // namespace

int RopeGameManager::SelectRandomChar() {
    const int a = engine::Random::Range(0, 10);
    if (a < defaultProbabilty) return engine::Random::Range(0, 14);
    if (a < fanProbablity) return engine::Random::Range(14, 17);
    return 17;
}

void RopeGameManager::SetupGame(int defuseTime) {
    currentCharIndex = SelectRandomChar();
    if (!chars.empty() && static_cast<size_t>(currentCharIndex) >= chars.size()) {
        engine::Debug::LogError("[BombDefuse] fewer characters than the draw needs; the last one stands in", this);
        currentCharIndex = static_cast<int>(chars.size()) - 1;
    }
    Show(tutorial, true);
    if (auto* keypad = defuseManager.Get()) keypad->Resetting();
    startTimer = false;
    if (auto* rig = cam.Get()) rig->SetLocalPosition(camStartPos);
    Show(bomEffect, false);
    for (auto* c : confetti)
        if (c) c->SetActive(false);
    for (size_t i = 0; i < chars.size(); ++i)
        if (chars[i]) chars[i]->SetActive(static_cast<int>(i) == currentCharIndex);
    Show(bomb, true);
    Show(gameArea, true);
    if (auto* sound = Sound()) sound->PlayRandom(IsMale() ? ZeltaSDK::WhichSound::MaleScreamR : ZeltaSDK::WhichSound::FemaleScreamR);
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

bool RopeGameManager::IsMale() const {
    return static_cast<size_t>(currentCharIndex) < isMaleOrdered.size() && isMaleOrdered[static_cast<size_t>(currentCharIndex)];
}

void RopeGameManager::GameFinished() {
    gameState = RopeGameState::Success;
    Show(tutorial, false);
    if (auto* sound = Sound()) sound->Play(IsMale() ? ZeltaSDK::WhichSound::MaleWoho : ZeltaSDK::WhichSound::FemaleWoho);
    ZeltaSDK::Helper::Vibrate(VibrationType::Success);
    engine::Ref<RopeGameManager> self(this);
    auto done = [self] {
        auto* game = self.Get();
        if (!game) return;
        if (auto* sound = Sound()) sound->Play(ZeltaSDK::WhichSound::Success2);
        for (auto* c : game->confetti)
            if (c) c->SetActive(true);
        game->StartCoroutine(game->ShowEndGameUI(true));
    };
    if (auto* rig = cam.Get()) engine::Tweens::LocalMove(*rig, camStartPos, 1.0f).OnComplete(done);
    else done();
}

void RopeGameManager::GameFailed() {
    gameState = RopeGameState::Fail;
    if (auto* ui = uiManager.Get()) ui->GameFailed();
    Show(tutorial, false);
    engine::Ref<RopeGameManager> self(this);
    auto explode = [self] {
        auto* game = self.Get();
        if (!game) return;
        Show(game->bomEffect, true);
        if (auto* sound = Sound()) sound->Play(ZeltaSDK::WhichSound::Explode);
        ZeltaSDK::Helper::Vibrate(VibrationType::Fail);
        if (auto* level = game->levelManager.Get()) level->CloseRopes();
        Show(game->bomb, false);
        Show(game->gameArea, false);
        game->StartCoroutine(game->ShowEndGameUI(false));
    };
    if (auto* rig = cam.Get()) engine::Tweens::LocalMove(*rig, camStartPos, 1.0f).SetDelay(1.0f).OnComplete(explode);
    else explode();
}

engine::Routine RopeGameManager::ShowEndGameUI(bool isWin) {
    if (GameManager* game = GameManager::instance()) {
        if (isWin) game->ShowOperationSuccessPanel(false, 1.0f, 0.5f);
        else game->ShowOperationFailPanel(false, 2.0f, nullptr);
    }
    co_await engine::WaitForSeconds{2.0f};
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

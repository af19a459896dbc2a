/*
 * Drives one fence play from loading to its end. LoadLevel resets everything into Wait, StartGame
 * switches to Play, and FixedUpdate then counts the clock down. At zero the play either ends or
 * waits in WaitingForExtension for the popup and the video. GameSucceded and GameFailed close the
 * play, and whichever comes first wins because both ignore a play already ended.
 */
#include "minigames/stadium/fence/FenceGameManager.h"

#include <algorithm>

#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "engine/log/Expect.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "flow/game/GameManager.h"
#include "flow/result/FailNewsTitle.h"
#include "flow/toasts/InGameNotiManager.h"
#include "minigames/stadium/fence/FenceCharacterController.h"
#include "minigames/stadium/fence/FenceExtraTimePopup.h"
#include "minigames/stadium/fence/FencePushData.h"
#include "minigames/stadium/fence/FenceUIManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"

namespace FenceLevel {

void FenceGameManager::LoadLevel() {
    gameState = FenceGameState::Wait;
    // Collects once and reuses the list on later loads, but tries again if the last collection
    // came back empty.
    if (!resetables.collected() || resetables.size() == 0) resetables.Collect(gameObject());
    resetables.ResetEach();
    FenceUIManager* ui = engine::Expect(uiManager, "FenceGameManager.uiManager", this);
    if (ui) ui->SetGameUI(true);
    FenceCharacterController* people = engine::Expect(characterController, "FenceGameManager.characterController", this);
    if (auto* follower = engine::Expect(headFollower, "FenceGameManager.headFollower", this))
        follower->SetFollowTarget(people ? people->GetHead() : nullptr);
    _extraTimeUsed = false;
    gameTime = gameStartTime;
    // The HUD opens one second below the clock: 30 for a start time of 31.
    if (ui) ui->SetTimer(gameStartTime - 1.0f);
    if (auto* popup = extraTimePopup.Get()) popup->Hide();
}

void FenceGameManager::FixedUpdate() {
    if (gameState != FenceGameState::Play) return;
    // The upper bound also applies to an extension, so an extraTimeAmount above gameStartTime
    // would be cut to it on the next step.
    gameTime = std::clamp(gameTime - engine::Time::fixedDeltaTime(), 0.0f, gameStartTime);
    if (auto* ui = uiManager.Get()) ui->SetTimer(gameTime);
    // Runs once per expiry, since both paths in TimeUp leave the Play state.
    if (gameTime <= 0.0f) TimeUp();
}

void FenceGameManager::TimeUp() {
    FenceExtraTimePopup* popup = extraTimePopup.Get();
    if (_extraTimeUsed || !popup) {
        GameSucceded(true);
        return;
    }
    // Leaving Play stops the countdown and the finger input while the offer is open.
    gameState = FenceGameState::WaitingForExtension;
    engine::Ref<FenceGameManager> self(this);
    popup->Show(
        [self] {
            if (self) self->TryGrantExtraTime();
        },
        [self] {
            if (self) self->OnExtraTimeDeclined();
        });
}

// Logs the request before the video's outcome is known. The clock restarts only on a completed
// reward; otherwise a toast is shown and the play ends as a time-up.
void FenceGameManager::TryGrantExtraTime() {
    AmplitudeManager::LogAdEvent("fence_extra_time", "extra_15s", AdTypeParam::Rewarded);
    engine::Ref<FenceGameManager> self(this);
    ZeltaSDK::AdManager::ShowRewarded(
        [self](ZeltaSDK::RewardedResponse response) {
            // The response can arrive after the level was reloaded or destroyed, so it counts only
            // while this manager still waits for it.
            if (!self || !self->IsThatState(FenceGameState::WaitingForExtension)) return;
            if (response.isRewardedCompleted) {
                self->_extraTimeUsed = true;
                self->gameState = FenceGameState::Play;
                // Sets the clock rather than adding to it, as it had already run down to 0.
                self->gameTime = self->extraTimeAmount;
                if (auto* ui = self->uiManager.Get()) ui->SetTimer(self->gameTime);
                return;
            }
            if (auto* toasts = InGameNotiManager::instance()) toasts->ShowMessage(Localizator::Localize(kVideoFailedToastId, ""));
            self->GameSucceded(true);
        },
        1);
}

void FenceGameManager::OnExtraTimeDeclined() { GameSucceded(true); }

// The early return keeps a second call from advancing the level twice. A time-up leaves the stored
// progress alone; otherwise level 2 becomes 3 and its distance and milestone index start again
// from 0.
void FenceGameManager::GameSucceded(bool isTimesUp) {
    if (gameState == FenceGameState::Win || gameState == FenceGameState::Fail) return;
    if (GameManager* game = engine::Expect(GameManager::instance(), "GameManager", this)) game->ShowSuccessPanel(1.0f, 2.0f);
    if (isTimesUp) {
        if (auto* ui = uiManager.Get()) ui->OpenDeathInfo(true);
    } else {
        FencePushData::FenceCurrentLevelIndex().SetValue(FencePushData::FenceCurrentLevelIndex().Value() + 1);
        FencePushData::FenceTravelledDistance().SetValue(0);
        FencePushData::FenceThresholdIndex().SetValue(0);
    }
    gameState = FenceGameState::Win;
    StopSounds();
}

// Shares the guard with GameSucceded, so a late failure cannot overturn a success. It leaves the
// stored level and distance as they are.
void FenceGameManager::GameFailed(bool isTimeUp) {
    if (gameState == FenceGameState::Win || gameState == FenceGameState::Fail) return;
    gameState = FenceGameState::Fail;
    if (characterController) characterController->PlayAnimation(FenceAnimationStates::Death, 0.2f);
    if (auto* ui = uiManager.Get()) ui->OpenDeathInfo(isTimeUp);
    if (GameManager* game = engine::Expect(GameManager::instance(), "GameManager", this)) {
        game->SetNewspaperTitle(FailNewsTitle::Border, "");
        game->ShowFailPanel(1.4f, true, nullptr);
    }
    StopSounds();
}

void FenceGameManager::StopSounds() {
    if (auto* sound = ZeltaSDK::SoundManager::instance()) {
        sound->Stop(ZeltaSDK::WhichSound::FencePush);
        sound->Stop(ZeltaSDK::WhichSound::Fence);
    }
}

}  // namespace FenceLevel

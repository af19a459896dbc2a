/*
 * Turns finger input into a moving fence, a draining stamina and the end of a fence level.
 * InputHold does the frame's work in a fixed order: it advances and stores the distance, pays a
 * milestone, checks for the win, then spawns people, drains stamina, moves the fence and checks
 * for the fall. InputUnhold gives stamina back, while InputDown and InputUp switch poses and
 * sounds. pushedFenceAmount is the progress in the level; fencePushTemp sums the push without the
 * speed factor and drives the fence position and the crowd. Reseting loads speed, stamina and
 * targets, so it must run before the first input.
 */
#include "minigames/stadium/fence/FencePushController.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/utils/HelperHaptics.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "flow/currency/ResourceManager.h"
#include "minigames/stadium/fence/FenceCharacterController.h"
#include "minigames/stadium/fence/FenceGameManager.h"
#include "minigames/stadium/fence/FenceLevelManager.h"
#include "minigames/stadium/fence/FencePushData.h"
#include "minigames/stadium/fence/FenceUIManager.h"
#include "persistence/DataModel.h"
#include "services/analytics/AmplitudeManager.h"

namespace FenceLevel {

namespace {
using ZeltaSDK::WhichSound;

constexpr float kSoundVolume = 0.2f;

ZeltaSDK::SoundManager* Sound() { return ZeltaSDK::SoundManager::instance(); }

void StopPushSounds() {
    if (auto* sound = Sound()) {
        sound->Stop(WhichSound::FencePush);
        sound->Stop(WhichSound::Fence);
    }
}

FenceGameManager* Game() { return FenceGameManager::instance(); }
// A missing game manager counts as not playing.
bool Playing() {
    FenceGameManager* game = Game();
    return game && game->IsThatState(FenceGameState::Play);
}
}  // namespace


// Adds the bought levels to the base and caps the sum: a base of 1 with 0.1 per level would give 4
// at level 30 and is cut to 3.5.
float FencePushController::CalculatedSpeed() const {
    const float speed = pushStats.baseSpeed + pushStats.speedIncreaseBuyBased * static_cast<float>(FencePushData::FenceLevelBuyedSpeed().Value());
    return std::clamp(speed, 0.0f, kMaxSpeed);
}

// Has no limits of its own, so the result can be 0 or less; StaminaChange and SetPlayerStaminaFX
// both guard against that.
float FencePushController::CalculatedStamina() const {
    return pushStats.baseStamina + pushStats.staminaIncreaseBuyBased * static_cast<float>(FencePushData::FenceLevelBuyedStamina().Value());
}

void FencePushController::Start() {
    // A Reseting that ran before Start has already done the set-up, so it is not repeated.
    if (!started_) Reseting();
}

void FencePushController::Reseting() {
    started_ = true;
    currentStamina = CalculatedStamina();
    currentSpeed = CalculatedSpeed();
    failTimer = 0.0f;
    fenceIndex = 0;
    for (const auto& part : fenceParts)
        if (part) part->SetEnabled(false);
    for (const auto& effect : particles)
        if (effect) effect->SetActive(false);
    startDistance = 0.0f;
    targetDistance = static_cast<float>(FenceLevelManager::GetEndDistance());
    // The stored distance is whole, so a push left at 12.9 resumes at 12.
    pushedFenceAmount = static_cast<float>(FencePushData::FenceTravelledDistance().Value());
    // fencePushTemp is not cleared here, so the target is set relative to it: with the default 6,
    // the first people come once 6 more has been added.
    targetSpawnPeople = spawnPeopleStartAt + fencePushTemp;
    if (const CharacterBodyParts* body = characterController ? characterController->GetMeshRenderer() : nullptr) {
        const auto* first = body->characterBodies.empty() ? nullptr : body->characterBodies.front().Get();
        // The body's own material colour becomes the tint of full stamina. It has to be in place
        // before SetPlayerStaminaFX below mixes the colours.
        if (first && first->sharedMaterial() && charColors.size() > 1) charColors[1] = first->sharedMaterial()->color();
    }
    SetPlayerStaminaFX(true);
    MoveFence();
    if (auto* ui = uiManager.Get()) {
        ui->SetProgressBar(startDistance + pushedFenceAmount, startDistance, targetDistance);
        ui->UpdateDistance(pushedFenceAmount);
    }
    // Only a hold frame can fail, so the check here never ends the play.
    if (fence) fence->SetPosition({0, 0, 0});
    // These placements follow MoveFence because it writes the fence and carrier positions as well.
    // With the fence at 0 the carrier lands at z -0.66, and the base, trail and environment at
    // -0.36; without a carrier the same -0.66 is used for the sum.
    engine::Transform* carrier = characterController ? characterController->GetParent() : nullptr;
    const float fenceZ = fence ? fence->position().z : 0.0f;
    if (carrier) carrier->SetPosition({0, 0, fenceZ - 0.66f});
    const float parentZ = carrier ? carrier->position().z : fenceZ - 0.66f;
    if (baseFences) baseFences->SetPosition({-0.3f, 0, parentZ + 0.3f});
    if (fencePart) fencePart->SetPosition({-0.3f, 0, parentZ + 0.3f});
    if (env) env->SetPosition({1.5f, 0, parentZ + 0.3f});
}

void FencePushController::InputDown() {
    FenceGameManager* game = Game();
    if (game && game->IsThatState(FenceGameState::Wait)) {
        // The first press starts the play; later presses skip this and only cost stamina and
        // restart the pose and sounds.
        game->gameState = FenceGameState::Play;
        if (auto* ui = uiManager.Get()) ui->SetGameUI(false);
    }
    if (characterController) characterController->PlayAnimation(FenceAnimationStates::Push, 0.1f);
    // Not clamped here: stamina may dip slightly below 0 until the next StaminaChange brings it
    // back into range.
    currentStamina -= kPressCost;
    if (auto* sound = Sound()) {
        sound->Play(WhichSound::Fence, kSoundVolume);
        sound->Play(WhichSound::FencePush, kSoundVolume);
    }
}

void FencePushController::InputHold() {
    const float dt = engine::Time::deltaTime();
    // Speed is applied as the distance is added, so a later speed upgrade leaves the distance
    // already pushed unchanged. fencePushTemp leaves speed out because MoveFence multiplies it in.
    pushedFenceAmount += dt * pushStats.baseFencePushRate * currentSpeed;
    fencePushTemp += dt * pushStats.baseFencePushRate;
    FencePushData::FenceTravelledDistance().SetValue(static_cast<int32_t>(pushedFenceAmount));
    // The milestone before the end check, so the end frame pays this level's last milestone and
    // never the next level's first.
    IsThresholdPassed();
    CheckGameFinished();
    // CheckGameFinished may just have ended the play, so the state is asked again before the
    // distance label is touched.
    if (Playing())
        if (auto* ui = uiManager.Get()) ui->UpdateDistance(pushedFenceAmount);
    SpawnPeople();
    StaminaChange(-static_cast<float>(pushStats.staConsumeSpeed));
    SetPlayerStaminaFX(true);
    MoveFence();
    if (auto* ui = uiManager.Get()) ui->SetProgressBar(startDistance + pushedFenceAmount, startDistance, targetDistance);
    DeathByStamina();
    ZeltaSDK::Helper::VibrateSeries(*this, VibrationType::Light, 0.1f);
}

void FencePushController::InputUnhold() {
    // With holding false, the effects can only be cleared: rest stops the sweat above half stamina
    // but never starts it.
    StaminaChange(static_cast<float>(pushStats.staRecoverySpeed));
    SetPlayerStaminaFX(false);
}

void FencePushController::InputUp() {
    static constexpr FenceAnimationStates kRests[3] = {FenceAnimationStates::ArmStrech, FenceAnimationStates::Sweat,
                                                       FenceAnimationStates::Rest};
    // The upper bound must be exclusive, since a pick of 3 would read past the three poses.
    const int32_t pick = engine::Random::Range(0, 3);
    if (characterController) characterController->PlayAnimation(kRests[pick], 0.2f);
    // Letting go restarts the count, so only time within one unbroken press adds up to a fall.
    failTimer = 0.0f;
    if (auto* sound = Sound()) sound->Play(WhichSound::FencePhew);
    // Stops only the two push sounds, so the FencePhew started just before plays on.
    StopPushSounds();
}

// Call it after the bought level is stored, because both values are computed from the stored
// levels. It also refills stamina to the new full value.
void FencePushController::UpdateWhenBuyed() {
    currentSpeed = CalculatedSpeed();
    currentStamina = CalculatedStamina();
}

void FencePushController::StaminaChange(float v) {
    // v is signed: negative while pushing, positive while resting. The upper bound is held at 0 or
    // more because std::clamp needs its high bound not to be below its low one.
    currentStamina = std::clamp(currentStamina + engine::Time::deltaTime() * pushStats.staminaDropRate * v, 0.0f,
                                std::max(0.0f, CalculatedStamina()));
}

// Derives the tutorials, the sweat and the body tint from the share of stamina left. For example,
// 1.5 of 10 gives t = 0.15: while holding, the release tutorial, the hard push pose and the sweat
// all come on.
void FencePushController::SetPlayerStaminaFX(bool holding) {
    const float full = CalculatedStamina();
    // A stamina of 0 would divide by zero: it reads as exhausted.
    const float t = full > 0.0f ? currentStamina / full : 0.0f;
    const float c = std::clamp(t, 0.0f, 1.0f);
    FenceUIManager* ui = uiManager.Get();
    if (t < 0.2f && holding) {
        if (ui) ui->SetReleaseTutorial(true);
        if (characterController) characterController->PlayAnimation(FenceAnimationStates::PushHard, 0.3f);
        if (sweating) sweating->SetActive(true);
    }
    // Between the two branches lies resting at half or less, where the sweat keeps its last state;
    // it goes off only above 0.5.
    if (t <= 0.5f && holding) {
        if (sweating) sweating->SetActive(true);
    } else if (t > 0.5f) {
        if (sweating) sweating->SetActive(false);
    }
    if (t > 0.2f && ui) ui->SetReleaseTutorial(false);
    if (t < 0.9f && ui) ui->SetHoldTutorial(false);

    const engine::Color e0 = charColors.empty() ? engine::Color::white : charColors[0];
    const engine::Color e1 = charColors.size() > 1 ? charColors[1] : engine::Color::white;
    // Linear mix from the exhausted colour at 0 to the full one at 1. With the default pair, c =
    // 0.5 gives red 0.775 and green and blue 0.6.
    const engine::Color tint(e0.r + c * (e1.r - e0.r), e0.g + c * (e1.g - e0.g), e0.b + c * (e1.b - e0.b), e0.a + c * (e1.a - e0.a));
    if (!mpb_) mpb_ = std::make_unique<engine::MaterialPropertyBlock>();
    // The tint goes into a property block, not into the shared material. Reseting reads that
    // material's colour as the full-stamina tint, so writing there would feed the tint back into
    // itself.
    mpb_->SetColor("_BaseColor", tint);
    if (!characterController) return;
    if (const CharacterBodyParts* body = characterController->GetMeshRenderer())
        for (const auto& r : body->characterBodies)
            if (r) r->SetPropertyBlock(*mpb_);
    // This character has a separate head renderer outside characterBodies, which would otherwise
    // keep its own colour.
    if (ZeltaSDK::DataModel::SelectedCharacter().Value() == 11)
        if (auto* head = characterController->GetDravikHead()) head->SetPropertyBlock(*mpb_);
}

void FencePushController::MoveFence() {
    if (fence) {
        fence->SetRotation(engine::Quaternion::Euler(0, -(pushStats.baseFenceRotateRate * pushedFenceAmount), 0));
        // The position is recomputed from the whole sum, not stepped, so a change of currentSpeed
        // shifts the fence at once.
        fence->SetPosition({0, 0, fencePushTemp * currentSpeed});
    }
    engine::Transform* carrier = characterController ? characterController->GetParent() : nullptr;
    if (!carrier) return;
    carrier->SetPosition({0, 0, (fence ? fence->position().z : 0.0f) - 0.66f});
    // Lays one trail segment each time the carrier passes the next 0.55 mark, at most one per
    // call. The carrier trails the fence by 0.66, so index 0 is laid once the fence passes z 0.08
    // and index 1 once it passes 0.63.
    if (carrier->position().z > static_cast<float>(fenceIndex) * kSegmentLength - 0.58f) {
        fencePoolIndex += 1;
        if (static_cast<size_t>(fencePoolIndex) < fenceParts.size())
            if (auto* part = fenceParts[static_cast<size_t>(fencePoolIndex)].Get()) {
                part->SetEnabled(true);
                part->transform().SetLocalPosition({0, 0, static_cast<float>(fenceIndex) * kSegmentLength});
            }
        fenceIndex += 1;
        // The pool index runs from 1 to 21, then wraps so that the next crossing takes 1 again. A
        // reused segment was laid 21 crossings earlier, 11.55 units back. fenceIndex keeps
        // counting, as it gives the position.
        if (fencePoolIndex >= kRingSize) fencePoolIndex = 0;
    }
}

void FencePushController::SpawnPeople() {
    if (!(targetSpawnPeople < fencePushTemp)) return;
    const int32_t n = engine::Random::Range(1, 3);
    const float fenceZ = fence ? fence->position().z : 0.0f;
    for (int32_t k = 0; k < n; ++k) {
        const float a = engine::Random::Range(-1.0f, 0.6f);
        const float b = engine::Random::Range(-1.0f, 1.0f);
        // Before the offset is added, people appear at x -8 to -6 and 4 to 5.6 units ahead of the
        // fence.
        const engine::Vector3 at(b - 7.0f + peopleSpawnOffset.x, peopleSpawnOffset.y, peopleSpawnOffset.z + a + fenceZ + 5.0f);
        if (characterController) characterController->SpawnPeople(at);
    }
    // Steps on from the old target, not from the current sum, so a late frame does not stretch the
    // average spacing.
    targetSpawnPeople += engine::Random::Range(2.0f, 4.0f);
}

void FencePushController::DeathByStamina() {
    if (currentStamina > 0.0f) return;
    failTimer += engine::Time::deltaTime();
    // A second of frames sums to a hair under 1 in floats; it still is the second.
    if (failTimer < kDeathSeconds - 1e-4f) return;
    FenceGameManager* game = Game();
    // failTimer stays past the limit while the press lasts, so this check is what keeps the fall
    // to a running play.
    if (!game || !game->IsThatState(FenceGameState::Play)) return;
    game->GameFailed(false);
    if (characterController) characterController->PlayAnimation(FenceAnimationStates::Death, 0.2f);
    if (auto* ui = uiManager.Get()) ui->OpenDeathInfo(false);
}

void FencePushController::CheckGameFinished() {
    // Strictly greater: with an end distance of 250, exactly 250 plays on, while the last
    // milestone is already due at 250.
    if (!(pushedFenceAmount > targetDistance)) return;
    FenceGameManager* game = Game();
    if (!game || !game->IsThatState(FenceGameState::Play)) return;
    if (characterController)
        characterController->PlayAnimation(engine::Random::Range(0, 2) == 0 ? FenceAnimationStates::Victory0 : FenceAnimationStates::Victory1, 0.1f);
    for (const auto& effect : particles)
        if (effect) effect->SetActive(true);
    // Refilling before the effects are refreshed clears the sweat and the exhausted tint for the
    // victory pose.
    currentStamina = CalculatedStamina();
    SetPlayerStaminaFX(true);
    game->GameSucceded(false);
}

// Pays at most one milestone per call. With distances 50, 100, 150, 200, 250 and index 0, a push
// of 50.2 pays milestone 0 and stores 1; index 5 means the level is paid out and returns early.
void FencePushController::IsThresholdPassed() {
    const FenceLevelManager::Row row = FenceLevelManager::GetCurrentLevel();
    const int32_t i = FencePushData::FenceThresholdIndex().Value();
    if (i < 0 || i >= FenceLevelManager::kSlots || pushedFenceAmount < static_cast<float>(row[static_cast<size_t>(i)])) return;
    if (const auto reward = FenceLevelManager::RewardAt(i)) {
        switch (reward->rewardType) {
        case FenceRewardType::Dia: ResourceManager::SetDiamondCount(reward->amount, "fence_push"); break;
        case FenceRewardType::Gold: ResourceManager::SetGoldCount(reward->amount, "fence_push"); break;
        case FenceRewardType::Badge: ResourceManager::SetRozetCount(reward->amount, "fence_push"); break;
        }
    }
    if (auto* ui = uiManager.Get()) ui->GiveThresholdReward();
    // Advances even when there was no reward; otherwise the same milestone would come due again,
    // with its warning, on every hold frame.
    FencePushData::FenceThresholdIndex().SetValue(i + 1);
    AmplitudeManager::SetUserProperty("max_fence_milestone", i + 1);
}

bool FencePushController::Sweating() const { return sweating && sweating->activeSelf(); }

}  // namespace FenceLevel

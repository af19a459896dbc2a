/*
 * Applies hits to a bot's health and passes the outcome on. GetHit completes the record it
 * receives with the final damage, the screen position and the kill flag, then raises the text
 * event, the health bar, OnGetHit and, at zero or below, OnDeath, in that order. Init must run
 * first, as the bar's fraction is measured against baseHealthPoints.
 */
#include "minigames/chase/rescue/VitalitySystem.h"

#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "minigames/chase/rescue/EnemyHealthBar.h"

namespace Rescue {

void VitalitySystem::Init(const RescueBotData& data) {
    baseHealthPoints = data.maxHealth;
    healthPoints = data.maxHealth;
    if (EnemyHealthBar* bar = healthBar.Get()) bar->ResetSystem();
}

void VitalitySystem::GetHit(std::shared_ptr<WorldTextData> data) {
    if (!data) return;
    int32_t damage = data->Damage;
    if (data->isHeadShot) damage *= headShootMultiplier;
    // Written back so that the number shown includes the multiplier: 10 becomes 40 on a head shot
    // with the default of 4. The sender must set Damage afresh for each hit, or a reused record
    // would be multiplied again.
    data->Damage = damage;
    if (engine::Camera* camera = cam.Get()) data->startPos = MHelper::GetCanvasPositionOfWorldObject(*camera, transform().position());
    healthPoints -= damage;
    const float fraction = MHelper::GetPercentage(static_cast<float>(healthPoints), 0.0f, static_cast<float>(baseHealthPoints)) / 100.0f;
    // Set before ShowTextData is raised, because the text pool reads it to recognise a head-shot
    // kill.
    data->isKilledEntity = fraction <= 0.0f;
    ShowTextData.Invoke(data);
    if (EnemyHealthBar* bar = healthBar.Get()) bar->ChangeFillAmount(fraction);
    OnGetHit.Invoke();
    if (healthPoints <= 0) {
        if (ZeltaSDK::SoundManager* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(ZeltaSDK::WhichSound::PainR);
        OnDeath.Invoke();
    }
}

void VitalitySystem::Update() {
    engine::Transform* canvas = localCanvas.Get();
    engine::Camera* camera = cam.Get();
    if (!canvas || !camera) return;
    // Faces the camera: the canvas's forward axis points the way the camera looks.
    canvas->SetRotation(camera->transform().rotation());
}

}  // namespace Rescue

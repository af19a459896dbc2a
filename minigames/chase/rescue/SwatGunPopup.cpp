/*
 * Fills the offer with the weapon's picture and stats each time it is shown, then waits for one of
 * two choices. Accepting asks for a rewarded video and hands the weapon to the level manager if
 * the video was completed; declining skips that step. Both paths end in CloseAndStart, and chosen_
 * lets only the first press of a showing through.
 */
#include "minigames/chase/rescue/SwatGunPopup.h"

#include "core/timers/Timer.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "minigames/chase/rescue/RescueLevelManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/RewardedResponse.h"
#include "services/analytics/AdTypeParam.h"
#include "services/analytics/AmplitudeManager.h"

void SwatGunPopup::OnEnable() {
    // A timer left from an earlier showing would otherwise reveal the decline button too soon.
    if (_noThanksCor) StopCoroutine(_noThanksCor);
    chosen_ = false;
    waitingForAd_ = false;
    if (engine::GameObject* decline = noThanksBtnObj.Get()) decline->SetActive(false);
    if (engine::Image* img = weaponImg.Get()) img->sprite = weapon.sprite;
    const Rescue::WeaponData& w = weapon.weaponData;
    // The sliders keep their values within 0..1.
    if (engine::Slider* s = damageSlider.Get()) s->SetValue(static_cast<float>(w.damage) / _maxDamageAmount);
    // Turned round because a shorter interval is better: 0.1 s between shots gives (0.5 - 0.1) /
    // 0.5 = 0.8 of the bar.
    if (engine::Slider* s = firerateSlider.Get()) s->SetValue((_maxFirerateAmount - w.reFireDuration) / _maxFirerateAmount);
    if (engine::Slider* s = reloadSlider.Get()) s->SetValue((_maxReloadAmount - w.reloadSpeed) / _maxReloadAmount);
    if (engine::Slider* s = magazineSlider.Get()) s->SetValue(static_cast<float>(w.maxAmmo) / _maxMagazineAmount);
    engine::Ref<SwatGunPopup> self(this);
    _noThanksCor = StartCoroutine(ZeltaSDK::Timer::RunAfter(kNoThanksDelay, [self] {
        if (!self) return;
        if (engine::GameObject* decline = self->noThanksBtnObj.Get()) decline->SetActive(true);
    }));
}

void SwatGunPopup::OpenMiniGun() {
    if (chosen_) return;
    chosen_ = true;
    // Set before the video is requested, so that an answer arriving at once still passes the check
    // in the callback.
    waitingForAd_ = true;
    AmplitudeManager::LogAdEvent("get_items", "minigun", AdTypeParam::Rewarded);
    engine::Ref<SwatGunPopup> self(this);
    ZeltaSDK::AdManager::ShowRewarded(
        [self](ZeltaSDK::RewardedResponse response) {
            // Drops an answer that comes after the popup is gone, or a second answer to the same
            // request.
            if (!self || !self->waitingForAd_) return;
            self->waitingForAd_ = false;
            if (response.isRewardedCompleted)
                if (Rescue::RescueLevelManager* level = self->rescueLvManager.Get())
                    level->SetPreLevelData(self->weapon.weaponData);
            // Runs whether or not the reward was earned, so a video that was broken off still
            // leads into the level, just without the weapon.
            self->CloseAndStart();
        },
        1);
}

void SwatGunPopup::OnNoThanksBtnClick() {
    if (chosen_) return;
    chosen_ = true;
    CloseAndStart();
}

void SwatGunPopup::CloseAndStart() {
    // Fetched before the popup is switched off, and the level starts only once the popup is
    // hidden.
    Rescue::RescueLevelManager* level = rescueLvManager.Get();
    gameObject().SetActive(false);
    if (level) level->LevelStart();
}

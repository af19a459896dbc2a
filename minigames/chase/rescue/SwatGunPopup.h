#pragma once
// The offer shown before a rescue level: the minigun for this attempt, for a rewarded video. The
// decline button appears after 3 s; either choice starts the level, once per showing.
#include <cstdint>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "minigames/chase/rescue/WeaponData.h"

namespace engine {
class GameObject;
class Image;
class Slider;
}  // namespace engine

namespace Rescue {
class RescueLevelManager;
}

class SwatGunPopup : public engine::Behaviour {
public:
    struct Weapon {
        int32_t dataIndex = 0;
        Rescue::WeaponData weaponData;
        std::string sprite;
    };

    static constexpr float kNoThanksDelay = 3.0f;

    engine::Ref<Rescue::RescueLevelManager> rescueLvManager;
    Weapon weapon;
    engine::Ref<engine::Image> weaponImg;
    engine::Ref<engine::GameObject> noThanksBtnObj;
    engine::Ref<engine::Slider> damageSlider;
    engine::Ref<engine::Slider> firerateSlider;
    engine::Ref<engine::Slider> reloadSlider;
    engine::Ref<engine::Slider> magazineSlider;
    float _maxHealthAmount = 340.0f;
    float _maxDamageAmount = 35.0f;
    float _maxMagazineAmount = 55.0f;
    float _maxFirerateAmount = 0.5f;
    float _maxReloadAmount = 1.6f;

    void OnEnable() override;
    void OpenMiniGun();
    void OnNoThanksBtnClick();

    // The accept waits for the video's answer.
    bool IsWaitingForAd() const { return waitingForAd_; }

private:
    engine::Coroutine _noThanksCor;
    // One choice per showing: a second press (before the video answers, or of the other button) does nothing.
    bool chosen_ = false;
    bool waitingForAd_ = false;

    void CloseAndStart();
};

/*
 * Ties the level's buttons and panels to the patrol car, the aiming rig and the ID card. The
 * object references are checked before use, so an unassigned one just drops its part of the
 * behaviour. SetChaseSelections and SetTalkSelections both drive the boost button, so when they
 * follow one another the later call decides whether it shows.
 */
#pragma once
// The car-plate in-level UI: the chase and talk decision buttons, the gas pedal, the hints, and the
// ram's price.
#include "core/pelko/ILevelItem.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/traffic/carplate/CarPlaceCharData.h"

namespace engine {
class GameObject;
}
class CarPlatePoliceCarController;
class UICarIDController;
class CastRayPointDrag;
class CarPlateUIShower;
class PullOverSlipController;
class MoneyRVChanger;

class CarPlateUIControlller : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    static constexpr int32_t kTextToolVideoFailed = 746;
    // Seconds between the first accepted tap and the change from swipe hint to pedal hint.
    static constexpr float kTutorialDelay = 1.0f;
    static constexpr float kSlipTime = 3.0f;

    engine::Ref<CarPlatePoliceCarController> policeCarRef;
    engine::Ref<engine::GameObject> carChaseSelections;
    engine::Ref<engine::GameObject> carTalkSelections;
    engine::Ref<UICarIDController> carIDController;
    engine::Ref<CastRayPointDrag> castRayPointDrag;
    engine::Ref<CarPlateUIShower> carPlateUIShower;
    engine::Ref<engine::GameObject> boostButton;
    engine::Ref<PullOverSlipController> pullOverSlipController;
    engine::Ref<engine::GameObject> gasPedalTutorial;
    engine::Ref<engine::GameObject> swipeTutorial;
    // True from level init until the first tap made while the captain is not in use.
    bool isTutorialActive = false;
    // Supplies the gold price of a ram and tells whether the player can pay it.
    engine::Ref<MoneyRVChanger> ramChanger;

    void OnLevelInit() override;
    void OnLevelReset() override;
    void Update() override;

    void ShowCarIDData(bool isActive);
    void SetChaseSelections(bool isActive);
    void SetTalkSelections(bool isActive);
    void SetBoostButton(bool isActive);
    void SetIDCardData(const CarPlaceCharData& card);

    void Button_OnChase_LetGO();
    void Button_OnChase_PullOver();
    void Button_OnChase_Ram();
    void Button_OnTalk_LetGO();
    void Button_OnTalk_Fine();
    void Button_OnTalk_Arrest();

    // A ram is being paid for (an ad may be showing).
    bool RamPending() const { return _ramPending; }

private:
    void RamPaid();
    // Covers the ad route only: set just before the request and cleared by its callback or by
    // level init.
    bool _ramPending = false;
};

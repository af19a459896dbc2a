#pragma once
// The car-cops level root: plays the level the counter points at, walks the officer up to the car
// on the first touch, and turns the player's decision into the success or fail panel.
#include <cstdint>
#include <string>
#include <vector>

#include "core/moreutils/PositionRotationValues.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/ILevelStatus.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
}  // namespace engine

namespace CarCops {

class CarCopsCameraManager;
class CarCopsLevelController;

class CarCopsGameManager : public engine::Behaviour, public ILevel, public ILevelStatus {
public:
    static constexpr float kSuccessDelay = 3.0f;
    static constexpr float kFailDelay = 2.0f;
    static constexpr const char* kIdleState = "T-Pose@Arm Stretching";
    static constexpr const char* kWalkState = "Walking";
    static constexpr const char* kArrestState = "PoliceArrestPov_1";

    engine::Ref<engine::Camera> levelCamera;
    engine::Ref<CarCopsCameraManager> carCopsCameraManager;
    std::vector<engine::Ref<engine::Animator>> polices;
    std::vector<engine::Ref<engine::GameObject>> levelItems;
    std::vector<engine::Ref<CarCopsLevelController>> carCopsLevels;
    engine::Ref<engine::Animator> policeAnimator;
    engine::Ref<CarCopsLevelController> currentLevel;
    int32_t currentLevelIndex = 0;
    MoreUtils::PositionRotationValues policeStartPosRot;
    MoreUtils::PositionRotationValues policeParentStartPosRot;
    MoreUtils::PositionRotationValues policeArrestPosRot;
    int idleHash = 0;
    int walkHash = 0;
    int arrestHash = 0;

    void Awake() override;

    engine::GameObject* levelObj() const override { return &gameObject(); }
    void OnLevelInit() override;
    void OnLevelRefresh() override;
    void OnLevelClose() override;
    engine::Camera* GetLevelCamera() override { return levelCamera.Get(); }

    void OnFirstTouch();
    void OnArrest();
    void OnLetGo();

    // The level, the checks done, the slider, the marks, the tappable baggage and the buttons.
    std::string LevelStatusLine() const override;

private:
    void ResetItems();
    void Succeed();
    void Fail();
};

}  // namespace CarCops

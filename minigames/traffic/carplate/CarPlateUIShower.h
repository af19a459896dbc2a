#pragma once
// The plate label over a targeted car-plate car, with the reading bar that fills while the beam
// stays on the car.
#include <string>

#include "core/pelko/ILevelItem.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Transform;
class UIText;
}  // namespace engine

class CarPlateUIShower : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    static CarPlateUIShower* Instance();

    float upPositioner = 1.5f;
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Ref<engine::RectTransform> markerRtra;
    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::UIText> plateText;
    engine::Ref<engine::Image> carPlateFront;
    float carPlateFillMul = 0.8f;
    float carPlateFillAmount = 0.0f;
    engine::Ref<engine::Transform> selectedCarTransform;
    bool isShowPlate = false;

    void OnDestroy() override;
    void OnLevelInit() override;
    void OnLevelReset() override;
    void Update() override;

    void SetCarPlate(bool isActive, const std::string& carPlate, engine::Transform* selectedCar);
    bool UpCarFillBar();
    void RePositionRadarUI();

private:
    static inline engine::Ref<CarPlateUIShower> instance_;
};

#pragma once
// The car-plate scanner beam: a sphere cast from the beam origin toward the aim point that targets
// a traffic car, reads its plate while it stays on it, and then locks on the read car.
#include <cstdint>

#include "core/pelko/ILevelItem.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}
class CarPlatePoliceCarController;
class CarPlateUIControlller;
class CarPlateLevelManager;
class GasButtonIEventHandler;
class CastRayLineRendPositioner;

namespace CarPlateCheck {

class SelectableCar;

class RaycastCarSelection : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    // Every physics layer but 6, which the beam ignores.
    static constexpr int32_t kLayerMask = -65;
    static constexpr float kSearchDistance = 25.0f;
    static constexpr float kTargetDistance = 30.0f;

    engine::Ref<CarPlatePoliceCarController> policeCarRef;
    engine::Ref<CarPlateUIControlller> uIControlllerRef;
    engine::Ref<CarPlateLevelManager> levelManager;
    engine::Ref<GasButtonIEventHandler> gasButtonIEventHandler;
    engine::Ref<SelectableCar> selectedNpc;
    float maxRayDistance = 25.0f;
    engine::Ref<engine::Transform> rayStartPosition;
    engine::Ref<engine::Transform> rayFinalPosition;
    float sphereCastSize = 0.25f;
    engine::Ref<CastRayLineRendPositioner> rendPositioner;
    float upPositionerValue = 0.1f;
    engine::Vector3 rayHitPoint;
    int32_t layerMask = kLayerMask;
    engine::Vector3 rayDir;
    bool isCastActive = false;

    void OnLevelInit() override;
    void OnLevelReset() override;
    void MyUpdate();
    void CastSelectionRay();
    void OnEnterSelectedNpc(SelectableCar& tmp);
    void OnStayOnSelectedNpc();
    void OnCarUnSelected();
    void OnCarPullOver();
    void OnCarLetGO();

private:
    void Lines(engine::Vector3 to);
};

}  // namespace CarPlateCheck

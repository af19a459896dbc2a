#pragma once
// A bag in a car-cops trunk: tappable once the trunk is open; a tap throws it aside and counts it.
#include <vector>

#include "core/moreutils/PositionRotationValues.h"
#include "core/pelko/ILevelItem.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/IMouseHandler.h"

namespace engine {
class Collider;
class Outline;
}  // namespace engine

namespace CarCops {

class CarCopsCarController;

class CarCopsBaggageItem : public engine::Behaviour, public PelkoInterfaces::ILevelItem, public engine::IMouseHandler {
public:
    std::vector<engine::Ref<engine::Outline>> myOutlines;
    float jumpPower = 1.0f;
    float jumpDuration = 0.6f;
    engine::Vector3 movePosLeft;
    engine::Vector3 movePosRight;
    MoreUtils::PositionRotationValues startPosRot;
    engine::Ref<engine::Collider> myCollider;
    bool isItemChecked = false;
    engine::Ref<CarCopsCarController> carController;

    void OnLevelInit() override;
    void OnLevelReset() override;
    void OnMouseDown() override;

    void SetTappable(bool tappable);
    void ReturnToStart();
    // Open for a tap: in the open trunk and not thrown yet.
    bool IsTappable() const;

private:
    void SetOutlines(bool on);
};

}  // namespace CarCops

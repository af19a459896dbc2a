#pragma once
// A car-plate driver figure: hidden until its car is stopped, then placed at the car to talk, and
// arrested by the capture officer when the player decides so.
#include "core/moreutils/PositionRotationValues.h"
#include "core/pelko/ILevelItem.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "progression/WantedPersonEnum.h"

namespace engine {
class Animator;
class GameObject;
class Rig;
class RigBuilder;
class Transform;
}  // namespace engine
class CarPlateSearchManager;

class CarPlateSelectableNpc : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    float arrestPos = 4.0f;
    engine::Ref<engine::GameObject> handCuffs;
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<engine::RigBuilder> mRig;
    engine::Ref<engine::Rig> currentCharRig;
    engine::Ref<engine::Transform> mParent;
    MoreUtils::PositionRotationValues startPosRot;
    engine::Ref<CarPlateSearchManager> searchManager;
    bool isWanted = false;
    WantedPersonEnum wantedPersonID{};

    void OnLevelInit() override;
    void OnLevelReset() override;
    void OnNPCSelected();
    void SetRigLayer(bool isActive);
    void SetAnimationRig();
    void PlayArrest();

private:
    bool _initialised = false;
};

#pragma once
// What stands along the street patrol's walk: a pedestrian, or in the car-ticket variant a parked
// car. The walk, the camera and the decisions talk to it through these operations; each does
// nothing here and the kinds override what applies to them.
#include "core/moreutils/PositionRotationValues.h"
#include "core/pelko/ILevelItem.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "progression/WantedPersonEnum.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class NpcControllerBase : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    // Editor-set.
    bool isVIDEO = false;      // a VIP: the talk needs a rewarded video or a ticket first
    bool isRemaining = false;  // a remaining suspect: arrested only through the paid offer and a fight
    float myLastPosition = 1.0f;  // where on the walk path (completion fraction) he stands
    bool isrunner = false;
    bool isCar = false;
    bool isContainChar = false;
    engine::Ref<engine::Animator> carCharAnimator;
    float videoIconUpAmount = 2.2f;
    engine::Ref<engine::Transform> startParent;
    bool isWanted = false;
    WantedPersonEnum wantedID{};
    MoreUtils::PositionRotationValues towTruckPosRot;  // a car: where the tow truck stops for it (world pose)

    bool isLastNPC = false;  // run time: set by the layout for its last NPC

    void OnLevelInit() override {}
    void OnLevelReset() override {}
    virtual void SetOutline(bool isActive) {}
    virtual void SetToTalkPosition(engine::Transform& camTransform) {}
    virtual void OnCamFocused() {}
    virtual void CloseContraband() {}
    virtual void SetToIdle() {}
    virtual void OnHandCuffs() {}
    virtual void SendCartMoverCop() {}
    virtual void OnJumpCatched() {}
    virtual void OnJumpEscaped() {}
    virtual void OnStartTalk() {}
    virtual void SetToRun() {}
    virtual void SetToRunStart() {}
    virtual void SetToSearch() {}
    virtual bool IsCriminal() { return false; }
    virtual void SetPartner() {}
    virtual void MoveOutsideOfView() {}

    // A car's driver turns to the officer.
    void TurnChar();
};

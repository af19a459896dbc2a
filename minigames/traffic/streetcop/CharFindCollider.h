#pragma once
// The lock-on trigger in front of the officer's gaze: while it rests on an NPC the fill bar grows
// and the officer slows; a full bar stops him and sends the camera to the NPC. During a hand search
// it finds the NPC's hidden items the same way.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {
class Collider;
}
class ContrabandItemController;
class NpcControllerBase;

namespace CopPatrol {

class CamController;

class CharFindCollider : public engine::Behaviour, public engine::ITriggerHandler {
public:
    engine::Ref<engine::Collider> myCollider;
    engine::Ref<CamController> myCamController;
    engine::Ref<NpcControllerBase> selectedNpc;
    engine::Ref<ContrabandItemController> selectedContraband;
    bool isOnNPC = true;
    bool isOnSearch = true;

    void OnLevelInit();
    void OnLevelReset();
    void AssingCamController(CamController* controller) { myCamController = controller; }
    void SetOnSearch(bool value) { isOnSearch = value; }
    bool IsOnNPCState() const { return isOnNPC; }
    void SetIsOnNPCState(bool value) { isOnNPC = value; }
    void OnNPCExit();
    void OnContrabandExit();
    void OnCharArrestNLetgo();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Contact(engine::Collider& other, bool entering);
    void Stay(NpcControllerBase& npc);
};

}  // namespace CopPatrol

#pragma once
// A pedestrian of the street patrol: his ID card and conversation, the talk pose, the search of his
// hidden items, the handcuffs and his removal (police cart or the fighter cop's takedown), and as a
// runner his flight along the chase path.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "minigames/traffic/streetcop/NPCDialogs.h"
#include "minigames/traffic/streetcop/NPCIDCartData.h"
#include "minigames/traffic/streetcop/NpcControllerBase.h"
#include "minigames/traffic/streetcop/TalkingCharData.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine
class ContrabandItemController;

namespace CopPatrol {

class CharCatherController;
class IDCartController;
class NpcDialogController;
class PoliceMovementRoadController;

class NpcController : public NpcControllerBase {
public:
    static constexpr float kDashTime = 0.75f;
    static constexpr float kDashSpeed = 10.0f;

    // Editor-set.
    NPCIDCartData myID;
    NPCDialogs myDialog;
    engine::Ref<engine::GameObject> partnerNpc;
    std::vector<engine::Ref<ContrabandItemController>> myContraBands;
    engine::Ref<engine::GameObject> handCuffs;
    engine::Ref<engine::GameObject> closeObj;
    bool isDontTurnToFaceCop = false;
    engine::Ref<IDCartController> iDCartController;
    engine::Ref<NpcDialogController> npcDialogController;
    float speedMin = 8.0f, speedMax = 12.0f, distanceMin = 2.0f, distanceMax = 8.0f;

    // Run time.
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<engine::Collider> myCollider;
    engine::Ref<PoliceMovementRoadController> runRoadController;
    engine::Ref<CharCatherController> charCatherController;
    engine::Vector3 startPos;
    engine::Quaternion startRot;
    engine::Ref<engine::Transform> currentParent;
    engine::Vector3 targetLookPos;
    engine::Coroutine coCurrentRunRoutine;
    engine::Tween _turnTween;

    engine::Animator* MAnimator() const { return mAnimator.Get(); }

    void OnLevelInit() override;
    void OnLevelReset() override;
    void SetOutline(bool isActive) override {}  // pedestrians show no outline
    void SetToTalkPosition(engine::Transform& camTransform) override;
    void OnCamFocused() override;
    void CloseContraband() override;
    void SetToIdle() override;
    void OnHandCuffs() override;
    void SendCartMoverCop() override;
    void OnJumpCatched() override;
    void OnJumpEscaped() override;
    void OnStartTalk() override;
    void SetToRun() override;
    void SetToRunStart() override;
    void SetToSearch() override;
    bool IsCriminal() override { return myID.isCriminal; }
    void SetPartner() override;

    void OnRemainingArrest();
    // The layout's texts of this NPC, by id.
    void SetItemIDs(int32_t crimeID_1, int32_t crimeID_2, const std::vector<TalkingCharDialogData>& datas);
    std::vector<int32_t> GetCrimeIDS() const;
    std::vector<TalkingCharDialogData> GetDialogIds() const;

    void Update() override;

private:
    void FaceTargetAtOnce();
    static engine::Routine Dash(engine::Ref<NpcController> self);
};

}  // namespace CopPatrol

#pragma once
// The street patrol's camera: follows the officer's aim while he walks, flies to the NPC whose
// lock-on bar filled, holds the close-up of a hand search, returns after a decision, and cuts to a
// fixed pose at the end of a chase. Its step completions start the encounter's next steps.
#include <functional>
#include <memory>

#include "core/moreutils/DragMovement.h"
#include "core/moreutils/PositionRotationValues.h"
#include "core/pelko/ILevelItem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
class Camera;
class RectTransform;
class Transform;
}  // namespace engine
class ContrabandItemController;
class PullOverSlipController;
class NpcControllerBase;

namespace CopPatrol {

class CharFindCollider;
class StreetCop_UIManager;

class CamController : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    static constexpr float kFocusDelay = 0.15f;
    static constexpr float kLetGoReturn = 1.0f;
    static constexpr float kLastNpcPanelDelay = 0.25f;
    static constexpr float kCuffsToRemoval = 1.5f;
    static constexpr float kRemovalReturn = 0.35f;
    static constexpr float kRunnerReturn = 0.5f;
    static constexpr float kSearchMove = 0.5f;
    static constexpr float kItemFoundReturn = 1.75f;
    static constexpr float kDriverTalk = 2.0f;      // the driver's surprise before the money offer
    static constexpr float kDriverCloseIn = 1.25f;
    static constexpr float kSlipTime = 3.0f;
    static constexpr float kMoneyHandOver = 1.0f;
    static constexpr const char* kNpcMissingError = "Selected NPC is NULL Something is went wrong_1";

    static CamController* Instance() { return instance_.Get(); }

    // Editor-set.
    engine::Ref<engine::Transform> trackedObject, verticalTrackedObject;
    float trackSpeed = 4.0f;
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Ref<engine::Transform> markerRtra;
    float upPositioner = 1.5f;
    float focusUpOffset = 1.6f;
    float distanceOffset = 2.0f;
    float movementTime = 1.0f;
    float handCloseupDistance = 0.8f;
    float searchXOffset = 0.4f, minY = 0.6f;
    engine::Ref<engine::Animator> searchHandsAnimator;
    engine::Ref<StreetCop_UIManager> streetCop_UIManager;
    engine::Ref<PullOverSlipController> pullOverSlipController;  // may be absent
    engine::Ref<CharFindCollider> characterFindCollider;
    engine::Ref<engine::Transform> characterFindTransform;

    // Run time.
    engine::Ref<engine::Camera> mCamera;
    engine::Ref<NpcControllerBase> selectedNpc;
    engine::Ref<ContrabandItemController> selectedContraband;
    bool isActive = false;
    bool isDragMovementActive = false;
    std::unique_ptr<MoreUtils::DragMovement> dragMovement;
    engine::Ref<engine::Transform> startParent;
    engine::Vector3 startPos, focusPos, talkPositionRef;
    engine::Quaternion startRot, focusRot;
    engine::Ref<engine::Transform> levelRef;
    engine::Vector3 cinematicCamPos{-6.34f, 4.62f, 1.87f};
    engine::Vector3 cinematicCamRot{30.0f, 105.0f, 0.0f};
    engine::Coroutine charOpenUIRoutine, tempRoutine;

    void OnLevelInit() override;
    void OnLevelReset() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void SetActive(bool value) { isActive = value; }
    NpcControllerBase* GetCurrentNpc() const;
    bool GetCriminal() const;
    void SetContraband(ContrabandItemController* item);
    void ResetCameraFov();
    void DetachReAttachParent(bool toStart);
    void FocusOnChar(NpcControllerBase* npc);
    // Where the focus flight ends: short of the NPC by distanceOffset, looking at a point above him.
    static engine::Vector3 FocusTarget(engine::Vector3 camera, engine::Vector3 npc, float upOffset, float distanceOffset);
    void OnOpenTalk();
    void SetToSearchSuspect();
    void OnContrabandBarFilled();
    void CloseContraband();
    void SetToLetGo();
    bool SetToArrest();
    void ArrestNotRunner();
    void OnArrestNotRunnerContinue();
    void OnRemainingVipSelectionsFinished();
    void OnVIPCharSelected(const std::function<void()>& action) {
        if (action) action();
    }
    void OnRemainingArrestButtonsPressed();
    void RemainingArrestRePos();
    void MoveBack();
    void OnContinueRunPressed();
    void SetToJumpCatch();
    void SetToJumpFail();
    void CameraShake();
    // The car-ticket steps. Each tap closes the panel it came from at once: one decision per car.
    void Button_OnActiveSlip();
    void MoveToCarChar(engine::Animator* driver);
    void OpenTicketSlip();
    void Button_OnAcceptMoney();
    void Button_OnDeclineMoney();
    MoreUtils::PositionRotationValues GetSelectedCarTowTruckPos();
    engine::Transform* GetNPCTransform() const;
    void SetCarCharTOTow();

private:
    static inline engine::Ref<CamController> instance_;
    void Arrive();
    void OpenDecisionUnderNpc();
    void EndOfEncounter(bool afterArrest);
    void StopSearchDrag();
    void CloseMoneyPanel();
};

}  // namespace CopPatrol

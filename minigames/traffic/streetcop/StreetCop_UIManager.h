#pragma once
// The street patrol's in-level panels: the slot record of decisions and the score, the decision
// panel, the aim radar and the two bars, the offers (VIP, remaining suspect), the arrest tools, the
// hand tutorial, the undercover button and the chase's swipe hint. Its decisions and offers are in
// StreetCop_UIManagerDecisions.cpp, the bars and the swipe hint in StreetCop_UIManagerBars.cpp.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pelko/ILevelItem.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "flow/levels/VideoButtonState.h"
#include "liveops/DailyReward.h"
#include "minigames/shared/fightkit/PricedToolPurchase.h"
#include "minigames/traffic/streetcop/SwiperDir.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Material;
class Slider;
class Transform;
class UIText;
}  // namespace engine
class BatonManager;
class CarUIIDCard;
class MoneyRVChanger;
class TazerManager;

namespace CopPatrol {

class CamController;
class IDCartController;
class NpcDialogController;

class StreetCop_UIManager : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    static constexpr int kVideoFailedToastId = 746;
    static StreetCop_UIManager* Instance() { return instance_.Get(); }

    // ---- editor-set ----
    engine::Ref<engine::GameObject> selectionsHolder;      // the decision panel
    engine::Ref<engine::GameObject> contrabandSelections;  // the contraband choice panel
    engine::Ref<engine::GameObject> panelMoneySelect;
    engine::Ref<engine::GameObject> holderHitMarker, hitmarker, hitFillBar, holderContraband, contrabandFillBar;
    engine::Ref<engine::Image> hitFillBarImage, contrabandFillBarImage;
    engine::Ref<engine::UIText> contrabandNameText;
    engine::Ref<engine::GameObject> handTutorialOBJ;
    bool isUnderCoverTutorial = false;
    engine::Ref<engine::GameObject> underCoverButtonObject;
    engine::Ref<CarUIIDCard> carUIID;
    engine::Ref<engine::Animator> sliderAnimator;
    engine::Ref<engine::Transform> towButtonImage;
    engine::Ref<NpcDialogController> dialogController;
    engine::Ref<CamController> camController;
    engine::Ref<IDCartController> idCartController;
    float fillbarFillSpeed = 1.0f;
    float contrabandFillbarFillSpeed = 1.0f;
    // The offers.
    engine::Ref<engine::GameObject> holderVideoUI, videoHolder, ticketHolder;
    engine::Ref<engine::UIText> ticketCount;
    engine::Ref<engine::GameObject> holderVideoUIRemainingUI, remainVideoObj, remainTicketObj;
    engine::Ref<engine::UIText> remainTicketCount;
    engine::Ref<engine::GameObject> arrestPanel;
    engine::Ref<BatonManager> batonManager;
    engine::Ref<TazerManager> tazerManager;
    // The taser button.
    engine::Ref<engine::GameObject> tazerVidObj, tazerLockObj;
    std::shared_ptr<engine::Material> tazerMat;
    engine::Ref<engine::UIText> tazerLvlTxt;
    engine::Ref<engine::Image> tazervidIconImage;
    engine::Ref<engine::UIText> tazerTicketCounter;
    std::string vidIcon = "rewarded_video", ticketIcon = "skip_ticket";
    engine::Ref<MoneyRVChanger> tazerChanger;
    engine::Ref<engine::Transform> lightEffetTR;
    // The swipe hint.
    engine::Ref<engine::GameObject> dragDirHolder, dragUpArrow, dragLeftArrow, dragRightArrow;

    // ---- run time ----
    std::vector<bool> conversData;  // the slot record: true when the decision on that NPC was right
    int32_t conversCount = -1;      // the current encounter's slot
    std::function<void()> openVideoPanelAction;
    std::optional<VideoButtonState> tazerVidState;
    bool isTutorialhandActive = false;
    float hitFillAmount = 0.0f, contrabandFillAmount = 0.0f;
    engine::Coroutine punchRoutine;

    // ILevelItem.
    void OnLevelInit() override;
    void OnLevelReset() override;
    void Update() override;
    void OnDestroy() override;

    // The score of the slot record, clamped to 0..1; 0 when no encounter was opened.
    static float GetSuccessAmount();
    // The same over a given record.
    static float ScoreOf(const std::vector<bool>& slots, int32_t conversCount);

    // Panels.
    void SetSelections(bool isActive, bool fromRequesPopup);
    void CheckAndSetSelections(bool isActive, bool fromRequesPopup);
    bool GetIsSelectionsActive() const;
    void SetSearchContrabandSelections();
    void OpenCarMoneyPanel();
    void PunchObject();
    void Button_OnUndercover();
    void SetArrestPanel(bool value);
    void SetRemainingPanel(bool value);

    // Lock-on bars.
    void OpenHitFillBar();
    bool UpFillBarAmount();
    void SetHitRadar(bool isActive);
    void SetContrabandBar(bool isActive, const std::string& name);
    bool UpContrabandFillBar();
    void SetDragDirTutorial(bool isActive, SwiperDir dir);

    // Decisions.
    void Button_OnOpenTalk();
    void OnLetGO();
    void OnGiveTicket();
    void OnCarTowed();
    void Button_OnArrestPressed();
    void SetVipUI(std::function<void()> continuation);
    void CheckAndStartVipUI(std::function<void()> continuation);
    bool GetIsVipActive() const;
    void SetRemainingVipTalk();
    void SetRemainingVipUI(std::function<void()> continuation);
    void Button_OnPressedWatchVideo();
    void Button_OnPressedNOVideo();
    void OnRemainingTimerEnded();
    void Button_BatonAction();
    void OnGetBaton();
    void Button_TazerAction();
    void OnGetTazer();
    void OnTazeNPC();
    void SetVideoButtonState(DailyReward::RewardType type, std::optional<VideoButtonState>& state, const std::string& btnName,
                             engine::GameObject* vidObj, engine::GameObject* lockObj, engine::Material* mat,
                             engine::UIText* lvlTxt);

    // The taser's purchase (one at a time).
    PricedToolPurchase _tazerPurchase;
    // While the VIP offer's video is being asked for, its watch button does nothing.
    bool _watchPending = false;

private:
    static inline engine::Ref<StreetCop_UIManager> instance_;
    void ShowOfferBadge(engine::GameObject* video, engine::GameObject* ticket, engine::UIText* count);
    void RecordDecision(bool right, bool laughOnWrong);
    int32_t ClampedSlot();
};

}  // namespace CopPatrol

/*
 * Sets up the patrol's panels, counts the encounters and turns the slot record into a score.
 * OnLevelInit sizes conversData from the current layout, so a layout has to be current with its
 * NPCs counted before it runs. SetSelections moves conversCount to the next slot when the decision
 * panel opens for a new encounter, and the decision handlers write right or wrong there. ScoreOf
 * then works from the two together. The walk waits for the hand tutorial, whose first accepted
 * press Update passes on to the officer.
 */
#include "minigames/traffic/streetcop/StreetCop_UIManager.h"

#include "core/utils/ZeltaTweenUtils.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/routines/DelayedCall.h"
#include "engine/ui/Image.h"
#include "flow/narrator/CaptainController.h"
#include "flow/game/GameManager.h"
#include "minigames/traffic/carticket/CarUIIDCard.h"
#include "minigames/traffic/streetcop/CharController.h"
#include "minigames/traffic/streetcop/IDCartController.h"
#include "minigames/traffic/streetcop/NpcDialogController.h"
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"
#include "minigames/traffic/streetcop/StreetCop_LevelManager.h"
#include "persistence/DataModel.h"
#include "services/analytics/AmplitudeManager.h"

using ZeltaSDK::DataModel;

namespace CopPatrol {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool value) {
    if (auto* o = object.Get()) o->SetActive(value);
}
}  // namespace

void StreetCop_UIManager::OnLevelInit() {
    Show(holderVideoUI, false);
    instance_ = this;
    isTutorialhandActive = true;
    Show(handTutorialOBJ, true);
    if (auto* dialogs = dialogController.Get()) dialogs->Init();
    if (auto* card = idCartController.Get()) card->CloseIDCard();
    if (auto* carCard = carUIID.Get()) carCard->OnLevelInit();
    if (auto* slider = sliderAnimator.Get()) slider->SetSpeed(1.0f);
    Show(arrestPanel, false);
    Show(holderVideoUIRemainingUI, false);
    // Minus one means that no encounter has been opened: ScoreOf then gives 0 and OnLetGO does
    // nothing.
    conversCount = -1;
    auto* layout = StreetCop_LevelManager::Instance();
    // Slots start as false, so an NPC that is never decided on scores like a wrong decision.
    // Without a layout the record is empty.
    conversData.assign(layout ? static_cast<size_t>(std::max(0, layout->getCharCount)) : 0u, false);
    // The bar images are looked up only when the editor left them unset, and before the fill
    // amounts below are written through them.
    if (!hitFillBarImage && hitFillBar) hitFillBarImage = hitFillBar->GetComponent<engine::Image>();
    if (!contrabandFillBarImage && contrabandFillBar) contrabandFillBarImage = contrabandFillBar->GetComponent<engine::Image>();
    Show(contrabandSelections, false);
    SetHitRadar(true);
    SetSelections(false, false);
    hitFillAmount = contrabandFillAmount = 0.0f;
    if (auto* bar = hitFillBarImage.Get()) bar->SetFillAmount(0.0f);
    if (auto* bar = contrabandFillBarImage.Get()) bar->SetFillAmount(0.0f);
    SetDragDirTutorial(false, SwiperDir::down);
    auto* root = StreetCop_GameManager::Instance();
    if (!root || !root->isCarTicket)
        SetVideoButtonState(DailyReward::RewardType::Tazer, tazerVidState, GameManager::VID_TAZER, tazerVidObj.Get(),
                            tazerLockObj.Get(), tazerMat.get(), tazerLvlTxt.Get());
    // With the hand hidden, Update ignores presses, so the walk cannot start from there until
    // Button_OnUndercover shows the hand again.
    if (isUnderCoverTutorial) {
        Show(underCoverButtonObject, true);
        Show(handTutorialOBJ, false);
    }
}

void StreetCop_UIManager::OnLevelReset() {
    Show(holderHitMarker, false);
    SetSelections(false, false);
    // The record itself stays, but at -1 ScoreOf returns 0, so the score has to be read before
    // this reset.
    conversCount = -1;
}

void StreetCop_UIManager::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

float StreetCop_UIManager::ScoreOf(const std::vector<bool>& slots, int32_t count) {
    if (count < 0 || slots.empty()) return 0.0f;
    const float n = static_cast<float>(slots.size());
    float sum = 0.0f;
    // With 5 slots a right decision adds 0.2 + 0.05 = 0.25 and a wrong one takes off 0.135. Four
    // right and one wrong give 0.865, five right give 1.25 and are clamped to 1, and one right
    // with four wrong falls to -0.29 and is clamped to 0.
    for (bool right : slots) sum += right ? 1.0f / n + 0.05f : -0.135f;
    return engine::Mathf::Clamp01(sum);
}

float StreetCop_UIManager::GetSuccessAmount() {
    auto* ui = Instance();
    if (!ui) return 0.0f;
    const float score = ScoreOf(ui->conversData, ui->conversCount);
    auto* root = StreetCop_GameManager::Instance();
    // Reading the score has a side effect: while the patrol's level counter is 0, each call also
    // sends this event.
    if ((!root || !root->isCarTicket) && DataModel::StreetCopLevelData().Value() == 0)
        AmplitudeManager::SendAdSpecialEvent("LevelSpecial", "street_cop", ui->conversCount == -1 ? "false" : "true");
    return score;
}

void StreetCop_UIManager::Update() {
    // The hand tutorial: the first press starts the walk.
    if (!isTutorialhandActive || !handTutorialOBJ || !handTutorialOBJ->activeSelf()) return;
    // The player reads the narrator's line first.
    if (const CaptainController* captain = CaptainController::instance(); captain && captain->captainInUse) return;
    if (!engine::Input::GetMouseButtonDown(0)) return;
    // The flag is cleared at once, so a single press reaches the officer until the tutorial is
    // armed again.
    isTutorialhandActive = false;
    Show(handTutorialOBJ, false);
    if (auto* officer = CharController::Instance()) officer->OnCloseTutorial();
}

void StreetCop_UIManager::SetSelections(bool isActive, bool fromRequesPopup) {
    Show(selectionsHolder, isActive);
    // The first opening moves the slot from -1 to 0. A panel opened from the request popup belongs
    // to the same encounter and keeps its slot.
    if (isActive && !fromRequesPopup) ++conversCount;
}

void StreetCop_UIManager::CheckAndSetSelections(bool isActive, bool fromRequesPopup) {
    // An open panel is left alone, so repeated calls do not advance the slot twice for one
    // encounter. Nor does passing false close it; that takes SetSelections.
    if (!GetIsSelectionsActive()) SetSelections(isActive, fromRequesPopup);
}

bool StreetCop_UIManager::GetIsSelectionsActive() const { return selectionsHolder && selectionsHolder->activeSelf(); }

void StreetCop_UIManager::SetSearchContrabandSelections() { Show(contrabandSelections, true); }

void StreetCop_UIManager::OpenCarMoneyPanel() { Show(panelMoneySelect, true); }

void StreetCop_UIManager::PunchObject() {
    // A pending punch is dropped first, so several calls within a second end in one punch, a
    // second after the last.
    engine::StopDelayedCall(*this, punchRoutine);
    engine::Ref<StreetCop_UIManager> self(this);
    punchRoutine = engine::StartDelayedCall(*this, 1.0f, [self] {
        // The button may be gone once the delay is over, so everything is checked again here. The
        // punch goes to the image's parent.
        if (!self || !self->towButtonImage || !self->towButtonImage->parent()) return;
        ZeltaSDK::ZeltaTweenUtils::PunchObject(*self, engine::Ref<engine::Transform>(self->towButtonImage->parent()));
    });
}

void StreetCop_UIManager::Button_OnUndercover() {
    GameManager::PlayButtonClick();
    if (auto* officer = CharController::Instance()) officer->DisgueseCurrentPolice();
    Show(handTutorialOBJ, true);
    // Arms the tutorial again, so the next press that Update accepts starts the walk, now after
    // the disguise.
    isTutorialhandActive = true;
}

void StreetCop_UIManager::SetArrestPanel(bool value) { Show(arrestPanel, value); }

void StreetCop_UIManager::SetRemainingPanel(bool value) { Show(holderVideoUIRemainingUI, value); }

}  // namespace CopPatrol

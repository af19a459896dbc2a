// The decisions of an encounter, their record in the slot record, the offers and the arrest tools.
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/currency/ResourceManager.h"
#include "minigames/shared/fightkit/BatonManager.h"
#include "minigames/shared/fightkit/TazerManager.h"
#include "minigames/traffic/streetcop/CamController.h"
#include "minigames/traffic/streetcop/CharController.h"
#include "minigames/traffic/streetcop/IDCartController.h"
#include "minigames/traffic/streetcop/NpcController.h"
#include "minigames/traffic/streetcop/NpcDialogController.h"
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"
#include "minigames/traffic/streetcop/StreetCop_UIManager.h"
#include "persistence/DataModel.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"

using ZeltaSDK::SoundManager;
using ZeltaSDK::WhichSound;

namespace CopPatrol {

namespace {
void Show(engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}
void Radio(RadioFeedback feedback) {
    if (auto* game = GameManager::instance()) game->ShowRadioFeedback(feedback);
}
void PlayRandom(WhichSound sound) {
    if (auto* sounds = SoundManager::instance()) sounds->PlayRandom(sound);
}
void CloseCard(const engine::Ref<IDCartController>& card) {
    if (auto* c = card.Get()) c->CloseIDCard();
}
void HideVipIcon() {
    if (auto* root = StreetCop_GameManager::Instance())
        if (auto* icon = root->GetVidIcon()) icon->gameObject().SetActive(false);
}
// Without a camera controller the answer is false, which OnLetGO counts as a right decision and
// the ticket, tow and arrest as a wrong one.
bool SelectedIsCriminal() {
    auto* cam = CamController::Instance();
    return cam && cam->GetCriminal();
}
}  // namespace

// Exactly one of the two badges shows: with 3 skip tickets the ticket one and "+3", with none the
// video one, and the count text is then left as it was.
void StreetCop_UIManager::ShowOfferBadge(engine::GameObject* video, engine::GameObject* ticket, engine::UIText* count) {
    const int32_t tickets = ResourceManager::GetSkipAdTicketCount();
    Show(ticket, tickets > 0);
    Show(video, tickets <= 0);
    if (count && tickets > 0) count->SetText(fmt::format("+{}", tickets));
}

void StreetCop_UIManager::Button_OnOpenTalk() {
    // Closing the panel does not touch conversCount, so the decision after the talk still goes to
    // this encounter's slot.
    SetSelections(false, false);
    CloseCard(idCartController);
    if (auto* dialogs = dialogController.Get()) dialogs->SetConversationHolder(true, false, false);
    if (auto* cam = CamController::Instance()) cam->OnOpenTalk();
    GameManager::PlayButtonClick();
}

void StreetCop_UIManager::OnLetGO() {
    // Before the first encounter there is nothing to let go, and neither the card nor the radio is
    // touched.
    if (conversCount == -1) return;
    const bool right = !SelectedIsCriminal();
    // Unlike the other decisions, a let-go outside the record is logged and dropped rather than
    // moved into another slot. The feedback below is still given.
    if (conversCount >= 0 && conversCount < static_cast<int32_t>(conversData.size()))
        conversData[static_cast<size_t>(conversCount)] = right;
    else
        engine::Debug::LogWarning("StreetCop_UIManager: encounter " + std::to_string(conversCount) + " has no slot of " +
                                  std::to_string(conversData.size()) + "; the let-go is not recorded.");
    CloseCard(idCartController);
    if (!right) {
        PlayRandom(WhichSound::BadLaugh);
        Radio(RadioFeedback::Negative);
    } else {
        Radio(RadioFeedback::Positive);
    }
}

// The clamped index is written back to conversCount, so later decisions see it too. With 5 slots,
// 7 becomes 4 and -1 becomes 0; an empty record returns -1 and leaves the count alone.
int32_t StreetCop_UIManager::ClampedSlot() {
    const int32_t n = static_cast<int32_t>(conversData.size());
    if (n == 0) return -1;
    conversCount = std::clamp(conversCount, 0, n - 1);
    return conversCount;
}

// Gives only the sound and the radio feedback; the callers write the slot themselves before
// calling it.
void StreetCop_UIManager::RecordDecision(bool right, bool laughOnWrong) {
    if (right) {
        Radio(RadioFeedback::Positive);
        return;
    }
    PlayRandom(laughOnWrong ? WhichSound::BadLaugh : WhichSound::MaleNo);
    Radio(RadioFeedback::Negative);
}

void StreetCop_UIManager::OnGiveTicket() {
    CloseCard(idCartController);
    // The remainder in C++ keeps the sign of the index, so the count is added before the second
    // modulo: with 5 slots, 7 goes to slot 2 and -1 to slot 4. conversCount itself does not
    // change.
    const int32_t n = static_cast<int32_t>(conversData.size());
    const bool right = SelectedIsCriminal();
    // The ticket and the tow write the slot at the index modulo the slot count.
    if (n > 0) conversData[static_cast<size_t>(((conversCount % n) + n) % n)] = right;
    RecordDecision(right, true);
}

void StreetCop_UIManager::OnCarTowed() {
    const int32_t n = static_cast<int32_t>(conversData.size());
    // The verdict is taken before SetToLetGo is called on the camera controller below, so it
    // concerns the NPC selected at the moment of the tow.
    const bool right = SelectedIsCriminal();
    if (n > 0) conversData[static_cast<size_t>(((conversCount % n) + n) % n)] = right;
    SetSelections(false, false);
    CloseCard(idCartController);
    if (auto* dialogs = dialogController.Get()) dialogs->SetConversationHolder(false, false, false);
    SetHitRadar(true);
    if (auto* cam = CamController::Instance()) cam->SetToLetGo();
    if (GameManager::instance()) GameManager::PlayButtonClick();
    RecordDecision(right, true);
}

void StreetCop_UIManager::Button_OnArrestPressed() {
    auto* cam = CamController::Instance();
    if (cam) cam->DetachReAttachParent(true);
    SetSelections(false, false);
    CloseCard(idCartController);
    if (auto* dialogs = dialogController.Get()) dialogs->SetConversationHolder(false, false, true);
    SetHitRadar(false);
    const bool right = SelectedIsCriminal();
    // The arrest clamps the index where the ticket and the tow wrap it, so an index past the end
    // lands in the last slot.
    const int32_t slot = ClampedSlot();
    if (slot >= 0) conversData[static_cast<size_t>(slot)] = right;
    RecordDecision(right, false);
    // The decision is already recorded here. SetToArrest only settles whether the officer goes on
    // to make the arrest.
    if (cam && cam->SetToArrest())
        if (auto* officer = CharController::Instance()) officer->OnArrest();
}

void StreetCop_UIManager::SetVipUI(std::function<void()> continuation) {
    Show(holderVideoUI.Get(), true);
    ShowOfferBadge(videoHolder.Get(), ticketHolder.Get(), ticketCount.Get());
    // The VIP offer and the remaining-suspect offer share this one action, so a newer offer
    // replaces the continuation of an older one.
    openVideoPanelAction = std::move(continuation);
}

void StreetCop_UIManager::CheckAndStartVipUI(std::function<void()> continuation) {
    // While an offer is showing, the new continuation is dropped and the first one stays in force.
    if (!GetIsVipActive()) SetVipUI(std::move(continuation));
}

bool StreetCop_UIManager::GetIsVipActive() const { return holderVideoUI && holderVideoUI->activeSelf(); }

void StreetCop_UIManager::SetRemainingVipTalk() {
    if (auto* dialogs = dialogController.Get()) dialogs->SetConversationHolder(true, true, false);
    if (auto* cam = CamController::Instance()) cam->OnOpenTalk();
    CloseCard(idCartController);
}

// Shares openVideoPanelAction with the VIP offer but has its own panel, which
// OnRemainingTimerEnded closes when the time runs out.
void StreetCop_UIManager::SetRemainingVipUI(std::function<void()> continuation) {
    if (auto* card = idCartController.Get()) card->OpenIDCard();
    SetRemainingPanel(true);
    ShowOfferBadge(remainVideoObj.Get(), remainTicketObj.Get(), remainTicketCount.Get());
    HideVipIcon();
    openVideoPanelAction = std::move(continuation);
}

void StreetCop_UIManager::Button_OnPressedWatchVideo() {
    // One video at a time: a second tap while the first is asked for would open the encounter twice.
    if (_watchPending) return;
    _watchPending = true;
    AmplitudeManager::LogAdEvent("vip_search", "vip_talk", AdTypeParam::Rewarded);
    engine::Ref<StreetCop_UIManager> self(this);
    ZeltaSDK::AdManager::ShowRewarded(
        [self](ZeltaSDK::RewardedResponse response) {
            // The answer can come after the manager is gone, hence the weak check before any
            // member is used.
            if (!self) return;
            // Cleared on every answer, before the reward is checked; otherwise a video that was
            // not completed would leave the watch button dead.
            self->_watchPending = false;
            // Without the reward the offer stays open with its continuation, so the player can try
            // again or refuse.
            if (!response.isRewardedCompleted) return;
            Show(self->holderVideoUI.Get(), false);
            // The action is copied before the call, because it may open another offer and replace
            // openVideoPanelAction while it runs.
            if (auto action = self->openVideoPanelAction) action();
        },
        1);
    HideVipIcon();
}

void StreetCop_UIManager::Button_OnPressedNOVideo() {
    Show(holderVideoUI.Get(), false);
    // The slot is advanced by hand here, since SetSelections does so only when the decision panel
    // opens. It has to happen before the let-go, because OnLetGO ignores an index of -1.
    ++conversCount;
    if (auto* root = StreetCop_GameManager::Instance()) root->OnLetGoPressed();
    HideVipIcon();
}

void StreetCop_UIManager::OnRemainingTimerEnded() {
    // Time running out counts as a let-go of the remaining suspect, so it takes a new slot just as
    // a refused offer does.
    ++conversCount;
    SetRemainingPanel(false);
    if (auto* root = StreetCop_GameManager::Instance()) root->OnLetGoPressed();
}

void StreetCop_UIManager::Button_BatonAction() { OnGetBaton(); }

namespace {
// Null when nobody is selected or the selected one is not an NpcController; the tool's Init is
// then called with null.
engine::Animator* SelectedAnimator() {
    auto* cam = CamController::Instance();
    auto* npc = cam ? dynamic_cast<NpcController*>(cam->GetCurrentNpc()) : nullptr;
    return npc ? npc->MAnimator() : nullptr;
}
// Common start of both tools: the card is closed and the camera controller detached, repositioned
// and moved back, in that order, before the tool's own object is switched on.
void PrepareFight(StreetCop_UIManager& ui) {
    if (auto* card = ui.idCartController.Get()) card->CloseIDCard();
    if (auto* cam = CamController::Instance()) {
        cam->DetachReAttachParent(true);
        cam->RemainingArrestRePos();
        cam->MoveBack();
    }
    GameManager::PlayButtonClick();
    ui.SetArrestPanel(false);
}
}  // namespace

void StreetCop_UIManager::OnGetBaton() {
    PrepareFight(*this);
    if (auto* baton = batonManager.Get()) {
        baton->gameObject().SetActive(true);
        baton->Init(SelectedAnimator());
    }
}

void StreetCop_UIManager::OnGetTazer() {
    PrepareFight(*this);
    if (auto* tazer = tazerManager.Get()) {
        tazer->gameObject().SetActive(true);
        tazer->Init(SelectedAnimator());
    }
}

void StreetCop_UIManager::OnTazeNPC() {
    auto* cam = CamController::Instance();
    auto* npc = cam ? cam->GetCurrentNpc() : nullptr;
    // The offset is added along fixed axes and does not turn with the NPC: one at (2, 0, 10) puts
    // the light at (1.8, 1.77, 10.1).
    if (auto* light = lightEffetTR.Get(); light && npc)
        light->SetPosition(npc->transform().position() + engine::Vector3{-0.2f, 1.77f, 0.1f});
}

void StreetCop_UIManager::Button_TazerAction() {
    engine::Ref<StreetCop_UIManager> self(this);
    // The fight does not start here but in the callback of the purchase, while the baton goes
    // straight to OnGetBaton. The lock state passed in is the one SetVideoButtonState stored at
    // level start.
    _tazerPurchase.Start({DailyReward::RewardType::Tazer, tazerVidState, tazerChanger, "street_patrol_tazer_gold", "tazer"},
                         [self] {
                             if (self) self->OnGetTazer();
                         });
}

void StreetCop_UIManager::SetVideoButtonState(DailyReward::RewardType type, std::optional<VideoButtonState>& state,
                                              const std::string& btnName, engine::GameObject* vidObj,
                                              engine::GameObject* lockObj, engine::Material* mat, engine::UIText* lvlTxt) {
    auto* game = GameManager::instance();
    // When the game reports true for this tool, the stored state and all the widgets stay as they
    // are.
    if (game && game->GetButtonState(type)) return;
    // Without a game manager the state is empty rather than left over from an earlier level.
    state = game ? game->GetVideoButtonState(btnName) : std::nullopt;
    if (PricedToolPurchase::IsLevelLocked(state)) {
        Show(vidObj, false);
        Show(lockObj, true);
        if (mat) mat->SetFloat("_GrayscaleAmount", 1.0f);
        // Reading the state here relies on IsLevelLocked being true only when there is one. The
        // stored level counts from 0, so 4 is shown as "Lvl.5".
        if (lvlTxt) lvlTxt->SetText("Lvl." + std::to_string(state->leveltoActive + 1));
    } else {
        Show(vidObj, true);
        Show(lockObj, false);
        // The material keeps the grey of an earlier lock, so the unlocked case has to write 0
        // back.
        if (mat) mat->SetFloat("_GrayscaleAmount", 0.0f);
    }
    const int32_t tickets = ResourceManager::GetSkipAdTicketCount();
    // The counter and the icon below are always the taser's own, whichever type is passed; only
    // the other widgets come from the parameters. At zero tickets the text is emptied, so no old
    // count remains.
    if (auto* counter = tazerTicketCounter.Get()) counter->SetText(tickets > 0 ? fmt::format("+{}", tickets) : std::string());
    if (auto* icon = tazervidIconImage.Get()) icon->sprite = tickets > 0 ? ticketIcon : vidIcon;
}

}  // namespace CopPatrol

/*
 * Steps a conversation through its exchanges. SetConversationData copies the data and fills in the
 * texts of the first exchange; SetConversationHolder is a separate call that only shows or hides
 * them, so the texts have to be set before it. A press on an option either advances
 * dialogIndexCounter and repeats both steps, or hands a decision to the game manager, the UI or
 * the camera. CurrentExchange checks the counter against the data on every use.
 */
#include "minigames/traffic/streetcop/NpcDialogController.h"

#include "core/sound/SoundManager.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/routines/DelayedCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "minigames/traffic/streetcop/CamController.h"
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"
#include "minigames/traffic/streetcop/StreetCop_UIManager.h"

namespace CopPatrol {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool value) {
    if (auto* o = object.Get()) o->SetActive(value);
}
}  // namespace

void NpcDialogController::Init() {
    instance_ = this;
    Show(dialogHolder, false);
}

void NpcDialogController::OnDestroy() {
    // Clears the shared pointer only if it still points here, so a controller that registered
    // later is not unregistered.
    if (instance_.Get() == this) instance_ = nullptr;
}

bool NpcDialogController::IsShown() const { return dialogHolder && dialogHolder->activeSelf(); }
// Both flags are needed: closing on arrest hides the panel alone and leaves the options' own flag
// as it was.
bool NpcDialogController::OptionsShown() const { return IsShown() && selectionsHolder && selectionsHolder->activeSelf(); }

const QuestionAnswerDoubles* NpcDialogController::CurrentExchange() const {
    if (dialogIndexCounter < 0 || dialogIndexCounter >= static_cast<int32_t>(currentDialogData.questionAnswerDoubles.size()))
        return nullptr;
    return &currentDialogData.questionAnswerDoubles[static_cast<size_t>(dialogIndexCounter)];
}

void NpcDialogController::SetConversationData(const NPCDialogs& data) {
    currentDialogData = data;
    dialogIndexCounter = 0;
    SetCurrentConversation();
}

void NpcDialogController::SetCurrentConversation() {
    const QuestionAnswerDoubles* exchange = CurrentExchange();
    if (!exchange) return;
    if (auto* t = conversText.Get()) t->SetText(exchange->answer);
    engine::UIText* texts[2] = {policeText_1.Get(), policeText_2.Get()};
    engine::Image* icons[2] = {policeImg_1.Get(), policeImg_2.Get()};
    for (size_t j = 0; j < 2 && j < exchange->selectableDialog.size(); ++j) {
        const SelectableDialog& option = exchange->selectableDialog[j];
        if (texts[j]) texts[j]->SetText(option.dialog);
        const auto type = static_cast<size_t>(option.selectionType);
        // The enum value is the index into the sprite list; a type beyond the list keeps the icon
        // it had.
        if (icons[j] && type < selectionSprites.size()) icons[j]->sprite = selectionSprites[type];
    }
}

void NpcDialogController::SetConversationHolder(bool isActive, bool /*fastShowSelections*/, bool onArrest) {
    // A reveal may still be pending from the previous exchange. Without this, closing the panel
    // within the delay would be followed by the options switching themselves on.
    engine::StopDelayedCall(*this, policeSelectionsRoutine);
    if (onArrest) {
        Show(dialogHolder, false);
        return;
    }
    const QuestionAnswerDoubles* exchange = CurrentExchange();
    // With no line from the NPC there is nothing to read, so the options appear at once, without
    // the delay or the talk sound.
    if (isActive && exchange && exchange->answer.empty()) {
        Show(holderSuspectText, false);
        Show(dialogHolder, true);
        Show(selectionsHolder, true);
        return;
    }
    Show(dialogHolder, isActive);
    if (!isActive) {
        Show(selectionsHolder, false);
        return;
    }
    Show(selectionsHolder, false);
    Show(holderSuspectText, true);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->PlayRandom(ZeltaSDK::WhichSound::Talk);
    engine::Ref<NpcDialogController> self(this);
    policeSelectionsRoutine = engine::StartDelayedCall(*this, kOptionsDelay, [self] {
        if (self) Show(self->selectionsHolder, true);
    });
}

void NpcDialogController::Button_OnPoliceSelectionPressed(int32_t selectionID) {
    const QuestionAnswerDoubles* exchange = CurrentExchange();
    if (!exchange || selectionID < 0 || selectionID >= static_cast<int32_t>(exchange->selectableDialog.size())) return;
    const DialogSelectionType type = exchange->selectableDialog[static_cast<size_t>(selectionID)].selectionType;
    // Hidden before the decision runs, so the same option cannot be pressed again while the next
    // line waits for its delay.
    Show(selectionsHolder, false);
    switch (type) {
        case DialogSelectionType::None:
            ++dialogIndexCounter;
            SetCurrentConversation();
            SetConversationHolder(true, false, false);
            break;
        case DialogSelectionType::LETGO:
            SetConversationHolder(false, false, false);
            if (auto* root = StreetCop_GameManager::Instance()) root->OnLetGoPressed();
            break;
        case DialogSelectionType::ARREST:
            if (auto* ui = StreetCop_UIManager::Instance()) ui->Button_OnArrestPressed();
            break;
        case DialogSelectionType::SEARCH:
            SetConversationHolder(false, false, false);
            if (auto* cam = CamController::Instance()) cam->SetToSearchSuspect();
            break;
    }
    GameManager::PlayButtonClick();
    // Past a closing exchange (both options go on): the talk ends with the remaining-suspect offer.
    const auto& exchanges = currentDialogData.questionAnswerDoubles;
    // Only the None case moves the counter, so the decisions never get here. With two exchanges,
    // going on from the second makes it 2, which equals the size; closing again also cancels the
    // reveal that None has just started.
    if (dialogIndexCounter >= static_cast<int32_t>(exchanges.size()) && currentDialogData.EndsWithClosingExchange()) {
        SetConversationHolder(false, false, false);
        if (auto* cam = CamController::Instance()) cam->OnRemainingVipSelectionsFinished();
    }
}

}  // namespace CopPatrol

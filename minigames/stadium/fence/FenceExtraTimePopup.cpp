/*
 * Asks the yes/no question about more time and, separately, turns the finger into calls on the
 * push character. Show stores two callbacks and Answer runs at most one of them per showing. The
 * input half works only in the Play state, so it rests while the game waits for the popup's
 * answer.
 */
#include "minigames/stadium/fence/FenceExtraTimePopup.h"

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "minigames/stadium/fence/FenceGameManager.h"
#include "minigames/stadium/fence/FencePushController.h"

namespace FenceLevel {

void FenceExtraTimePopup::Start() {
    engine::Ref<FenceExtraTimePopup> self(this);
    if (auto* yes = yesButton.Get()) yesId_ = yes->onClick.AddListener([self] {
        if (self) self->OnYesClicked();
    });
    if (auto* no = noButton.Get()) noId_ = no->onClick.AddListener([self] {
        if (self) self->OnNoClicked();
    });
    wired_ = true;
    // A play that ran out before this first frame keeps its popup.
    if (!_onYes && !_onNo) Hide();
}

void FenceExtraTimePopup::OnDestroy() {
    // If Start never ran, the ids are not real registrations and there is nothing to remove.
    if (!wired_) return;
    if (auto* yes = yesButton.Get()) yes->onClick.RemoveListener(yesId_);
    if (auto* no = noButton.Get()) no->onClick.RemoveListener(noId_);
}

void FenceExtraTimePopup::Show(std::function<void()> onYes, std::function<void()> onNo) {
    // Arms the popup again; without this, an earlier answer would block the new one.
    _isHandled = false;
    _onYes = std::move(onYes);
    _onNo = std::move(onNo);
    if (panel) panel->SetActive(true);
}

// Hides the panel without answering: neither callback runs.
void FenceExtraTimePopup::Hide() {
    if (panel) panel->SetActive(false);
}

bool FenceExtraTimePopup::Shown() const { return panel && panel->activeInHierarchy(); }

void FenceExtraTimePopup::Answer(bool yes) {
    if (_isHandled) return;
    _isHandled = true;
    // The chosen callback is moved out and both members are cleared before it runs, so a callback
    // that calls Show again keeps the new pair it stores.
    std::function<void()> action = yes ? std::move(_onYes) : std::move(_onNo);
    _onYes = nullptr;
    _onNo = nullptr;
    Hide();
    if (action) action();
}

void FenceInputController::Update() {
    FenceGameManager* game = FenceGameManager::instance();
    if (!game || !game->IsThatState(FenceGameState::Play)) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        isInputDown = true;
        InputDown();
    }
    // A hold counts only after a press seen during play. The press frame sends InputDown and then
    // InputHold; the release frame normally sends InputUnhold and then InputUp.
    if (engine::Input::GetMouseButton(0) && isInputDown)
        InputHold();
    else
        InputUnhold();
    if (engine::Input::GetMouseButtonUp(0)) {
        isInputDown = false;
        InputUp();
    }
}

void FenceInputController::InputDown() {
    if (character) character->InputDown();
}
void FenceInputController::InputHold() {
    if (character) character->InputHold();
}
void FenceInputController::InputUnhold() {
    if (character) character->InputUnhold();
}
void FenceInputController::InputUp() {
    if (character) character->InputUp();
}

}  // namespace FenceLevel

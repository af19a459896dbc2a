/*
 * Tracks the selection in three refs: the current fan, the one before it, and preHolder, which
 * remembers a fan that was deselected without a successor. SelectChar() shifts the current fan
 * into the previous slot and has the old one restore its colour. A win or a fail clears everything
 * through the event hub.
 */
#include "minigames/stadium/stadium_jam/SelectiveManager.h"

#include "minigames/stadium/stadium_jam/CharMovements.h"
#include "minigames/stadium/stadium_jam/StadiumJamEventManager.h"

void SelectiveManager::OnEnable() {
    engine::Ref<SelectiveManager> self(this);
    // The handler holds a Ref and tests it because a raise runs over a snapshot of the list, so it
    // can still be called after Remove().
    StadiumJamEventManager::OnSucces.Add(this, [self](float score) {
        if (auto* s = self.Get()) s->HardReset(score);
    });
    StadiumJamEventManager::OnFail.Add(this, [self] {
        if (auto* s = self.Get()) s->HardReset();
    });
}

void SelectiveManager::OnDisable() {
    StadiumJamEventManager::OnSucces.Remove(this);
    StadiumJamEventManager::OnFail.Remove(this);
}

void SelectiveManager::SelectChar(CharMovements* charMovement) {
    // Select A, call ResetSelected(), then select B: the current ref is empty, so A comes from
    // preHolder and gets its colour reset. Selecting A again instead resets nothing.
    CharMovements* previous = selectedCharMovements ? selectedCharMovements.Get() : preHolder.Get();
    selectedCharMovements = charMovement;
    preSelectedCharMovements = previous;
    if (charMovement != previous) ResetPrevious();
}

void SelectiveManager::ResetPrevious() {
    if (CharMovements* previous = preSelectedCharMovements.Get()) previous->ResetColor();
}

bool SelectiveManager::CheckDifference() {
    if (preSelectedCharMovements == selectedCharMovements) return true;
    ResetPrevious();
    return false;
}

void SelectiveManager::Reset() {
    selectedCharMovements = nullptr;
    preSelectedCharMovements = nullptr;
}

void SelectiveManager::HardReset() {
    selectedCharMovements = nullptr;
    preSelectedCharMovements = nullptr;
    preHolder = nullptr;
    isConfirmOverlapChar = false;
}

void SelectiveManager::ResetSelected() {
    preHolder = selectedCharMovements;
    selectedCharMovements = nullptr;
}

bool SelectiveManager::SelectedIsMoving() const {
    const CharMovements* selected = selectedCharMovements.Get();
    return selected && selected->IsMoving();
}

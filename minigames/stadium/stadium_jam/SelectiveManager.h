/*
 * The selection state is public, but the methods keep the refs in step, so change it through them.
 */
#pragma once
// Which fan is selected, which one was before, and whether the pointer is over a fan.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

class CharMovements;

class SelectiveManager : public engine::Behaviour {
public:
    engine::Ref<CharMovements> selectedCharMovements;
    engine::Ref<CharMovements> preSelectedCharMovements;
    // Filled by ResetSelected() and read by SelectChar() when nothing is selected; Reset() leaves
    // it alone and only HardReset() clears it.
    engine::Ref<CharMovements> preHolder;
    bool isConfirmOverlapChar = false;

    void OnEnable() override;
    void OnDisable() override;

    void SelectChar(CharMovements* charMovement);
    void ResetPrevious();
    bool CheckDifference();
    void Reset();
    void HardReset();
    // Matches the success event, which carries a score; the value is ignored.
    void HardReset(float score) { HardReset(); }
    void ResetSelected();
    bool IsSelected() const { return static_cast<bool>(selectedCharMovements); }
    bool SelectedIsMoving() const;
    CharMovements* SelectedCharMovements() const { return selectedCharMovements.Get(); }
    CharMovements* PreSelected() const { return preSelectedCharMovements.Get(); }
};

#pragma once
// The border check's in-level panel. For now what the suspect fight needs: the tool buttons that
// arm the fight kit and the end of a won fight; the border check itself comes with its level.
#include "minigames/checkpoint/CheckpointToolsUI.h"

class BorderUI : public CheckpointToolsUI {
public:
    static constexpr float kSuccessDelay = 4.0f;

    BorderUI() : CheckpointToolsUI("border_tazer_gold", "border_peper_gas_gold") {}

    // The score the check reports; the check controller sets it once it exists.
    float successPercentage = 1.0f;

    void OnArrestFinish();
};

#pragma once
// The x-ray body cabin's in-level panel. For now what the suspect fight needs: the tool buttons
// that arm the fight kit and the end of a won fight; the cabin itself comes with its level.
#include "minigames/checkpoint/CheckpointToolsUI.h"

// Its selected suspect is the passenger in the cabin.
class XrayKabinUI : public CheckpointToolsUI {
public:
    XrayKabinUI() : CheckpointToolsUI("xray_body_tazer_gold", "xray_body_pepper_spray_gold") {}

    void OnArrestFinish();
};

#pragma once
// On the remaining-suspect offer's timer: its end lets the suspect go.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace CopPatrol {
class StreetCop_UIManager;
}

class UIRemainingTimerAction : public engine::Behaviour {
public:
    engine::Ref<CopPatrol::StreetCop_UIManager> streetCop_UIManager;  // editor-set

    void OnTimerEnded();
};

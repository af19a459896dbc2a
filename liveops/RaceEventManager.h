#pragma once
// The level race. For now what the level flow calls; the race itself comes with the live-ops
// features.
#include "core/runtime/Singleton.h"

namespace RaceEvent {

class RaceEventManager : public Singleton<RaceEventManager> {
public:
    void Init();
    void HideStarterPanel();
    // True when it opened the race starter panel (which then takes over the play button).
    bool ShowStarterPanel();
    // One more played level for the race.
    void IncreaseCurrentCount();
};

}  // namespace RaceEvent

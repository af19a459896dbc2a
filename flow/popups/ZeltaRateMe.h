#pragma once
// When the platform's rate-me popup may appear: from CurrentLevel >= RateMeShowLevel on. The first
// gate registers itself and survives scene loads; a later one destroys itself.
#include <cstdint>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

class ZeltaRateMe : public engine::Behaviour {
public:
    static inline engine::Ref<ZeltaRateMe> instance;

    // Editor-set: the rate-me service's counter this game uses.
    int32_t _counterID = 0;

    void ShowRateBox();
    void ForceShowRateBox();
    void TriggerCounter();
    void IncrementCounter();
    void DecrementCounter();

    void Awake() override;
    void OnDestroy() override;

private:
    static bool LevelReached();
};

#pragma once
// A diagnostic: logs, at error level so it stands out, each time its object is enabled or disabled.
#include "engine/objects/Behaviour.h"

class EnableDisableCheck : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

#pragma once
// On the baton: its swing animation's impact event ("OnHitPoint") counts one hit.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

class BatonManager;

class Baton : public engine::Behaviour {
public:
    engine::Ref<BatonManager> batonManager;  // editor-set

    void Awake() override;
    void OnHitPoint();
};

#pragma once
// On the unlock popup: the end event of its animation ("OnEventComplete") reaches the item unlocker
// through here. Each showing plays the animation from its start.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

class ItemUnlocker;

class UnlockPanelEvent : public engine::Behaviour {
public:
    static constexpr const char* kUnlockState = "Unlock";

    engine::Ref<ItemUnlocker> itemUnlocker;

    void Awake() override;
    void OnEnable() override;
    void OnEventComplete();
};

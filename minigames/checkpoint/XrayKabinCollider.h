#pragma once
// A searchable zone of the x-ray cabin's frisk (its collider is tagged "XrayKabinRay"): the item it
// hides and its local position on the man, captured when the zone is laid out.
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "minigames/checkpoint/XrayKabinController.h"

class XrayKabinCollider : public engine::Behaviour {
public:
    static constexpr const char* kTag = "XrayKabinRay";

    XrayKabinController::Item Item;
    engine::Vector3 ItemPos;

    void Init(const XrayKabinController::Item& item, engine::Vector3 itemPos) {
        Item = item;
        ItemPos = itemPos;
    }
};

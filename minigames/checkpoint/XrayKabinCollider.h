#pragma once
// A searchable zone of the x-ray cabin's frisk (its collider is tagged "XrayKabinRay"): the item it
// hides and where the item is shown once found.
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "minigames/checkpoint/XrayKabinController.h"

class XrayKabinCollider : public engine::Behaviour {
public:
    static constexpr const char* kTag = "XrayKabinRay";

    XrayKabinController::Item _item;
    engine::Vector3 _itemPos;
};

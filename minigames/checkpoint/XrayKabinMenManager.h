#pragma once
// The x-ray cabin's passenger handling. For now what the cabin's frisk needs: counting the found
// items against the cabin's total and starting the frisk from the cabin camera.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/checkpoint/XrayKabinController.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace HandSearch {
class XrayKabinHandSearch;
}

class XrayKabinMenManager : public engine::Behaviour {
public:
    int32_t totalItemCount = 0;
    int32_t foundItemCount = 0;
    engine::Ref<HandSearch::XrayKabinHandSearch> handSearch;
    engine::Ref<engine::Transform> cabinCamera;
    // Where found items are shown, and the analysis panel opened after the last one.
    engine::Ref<engine::GameObject> analysisPanel;
    std::vector<XrayKabinController::Item> foundItems;

    // Counts the item; true while items remain, false for the last (the frisk then ends).
    bool OnRayTriggerEnter(XrayKabinController::Item item, engine::Vector3 showPos, engine::Vector3 camPos);
    void PassTheSearchPos();
};

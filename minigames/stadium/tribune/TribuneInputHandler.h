#pragma once
// Taps on the stand: each press this frame that is not over an interface control casts a ray from
// the level camera through the finger against the "Fan" layer, and the seat it hits is tapped.
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {
class Camera;
class PointerEventData;
}  // namespace engine

class TribuneInputHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> levelCamera;
    std::string fanLayerName = "Fan";
    float maxRayDistance = 100.0f;
    bool _active = false;
    int _fanLayerMask = 0;

    void SetActive(bool active) { _active = active; }
    // Reads the fan layer's mask (all layers, with a warning, when there is no such layer).
    void Awake() override;
    void Update() override;

    // True when the screen point lies over a selectable interface control.
    static bool IsPointerOverInteractiveUI(engine::Vector2 screenPoint);

private:
    // Shared by every handler and reused for every tap.
    static std::vector<engine::RaycastResult>& UiHits();
    static std::unique_ptr<engine::PointerEventData> _uiPed;
};

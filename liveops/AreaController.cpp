/*
 * Writes and reads a building's fill through a property block, which is made on first use.
 */
#include "liveops/AreaController.h"

namespace IslandSpace {

void AreaController::SetFill(float value) {
    if (!binaMatPropClock) binaMatPropClock = std::make_unique<engine::MaterialPropertyBlock>();
    binaMatPropClock->SetFloat(kFillAmount, value);
    if (auto* mesh = binaMesh.Get()) mesh->SetPropertyBlock(*binaMatPropClock);
}

float AreaController::Fill() const {
    if (auto* mesh = binaMesh.Get()) return mesh->EffectiveFloat(kFillAmount);
    // Without a mesh the block's own value answers, or 0 before a block exists.
    return binaMatPropClock ? binaMatPropClock->GetFloat(kFillAmount) : 0.0f;
}

}  // namespace IslandSpace

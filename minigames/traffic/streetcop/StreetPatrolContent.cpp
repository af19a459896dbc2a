/*
 * Loads the patrol data through the engine's JSON loader and checks a coordinate list's length
 * before indexing it, so a short list is not read past its end.
 */
#include "minigames/traffic/streetcop/StreetPatrolContent.h"

#include "engine/resources/JsonResource.h"

namespace CopPatrol {

std::optional<StreetPatrolContent> StreetPatrolContent::Load() {
    return engine::LoadJsonResource<StreetPatrolContent>(kResourcePath, "StreetCop");
}

engine::Vector3 StreetPatrolContent::At(const std::vector<float>& xyz) {
    if (xyz.size() != 3) return engine::Vector3::zero;
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace CopPatrol

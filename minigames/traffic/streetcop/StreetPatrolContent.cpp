#include "minigames/traffic/streetcop/StreetPatrolContent.h"

#include <exception>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace CopPatrol {

std::optional<StreetPatrolContent> StreetPatrolContent::Load() {
    const auto asset = engine::Resources::Load(kResourcePath);
    if (!asset) {
        engine::Debug::LogError(std::string("[StreetCop] level data \"") + kResourcePath + "\" is missing.");
        return std::nullopt;
    }
    try {
        return engine::Json::FromJson<StreetPatrolContent>(asset->text);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[StreetCop] level data does not parse: ") + e.what());
    }
    return std::nullopt;
}

engine::Vector3 StreetPatrolContent::At(const std::vector<float>& xyz) {
    if (xyz.size() != 3) return engine::Vector3::zero;
    return {xyz[0], xyz[1], xyz[2]};
}

}  // namespace CopPatrol

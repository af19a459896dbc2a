#include "minigames/traffic/carticket/StreetCarContent.h"

#include <exception>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace CarTicket {

std::optional<StreetCarContent> StreetCarContent::Load() {
    const auto asset = engine::Resources::Load(kResourcePath);
    if (!asset) {
        engine::Debug::LogError(std::string("[CarTicket] level data \"") + kResourcePath + "\" is missing.");
        return std::nullopt;
    }
    try {
        return engine::Json::FromJson<StreetCarContent>(asset->text);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[CarTicket] level data does not parse: ") + e.what());
    }
    return std::nullopt;
}

}  // namespace CarTicket

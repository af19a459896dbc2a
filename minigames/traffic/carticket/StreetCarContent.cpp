/*
 * Reads the street's content through the shared JSON loader; callers must check the optional
 * first.
 */
#include "minigames/traffic/carticket/StreetCarContent.h"

#include "engine/resources/JsonResource.h"

namespace CarTicket {

std::optional<StreetCarContent> StreetCarContent::Load() {
    return engine::LoadJsonResource<StreetCarContent>(kResourcePath, "CarTicket");
}

}  // namespace CarTicket

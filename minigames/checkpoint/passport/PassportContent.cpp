/*
 * Reads the passport levels from their JSON resource; a failed load gives a content without
 * levels.
 */
#include "minigames/checkpoint/passport/PassportContent.h"

#include "engine/resources/JsonResource.h"

namespace EPassportLevel {

PassportContent PassportContent::Load() {
    return engine::LoadJsonResource<PassportContent>(kResource, "Passport").value_or(PassportContent{});
}

}  // namespace EPassportLevel

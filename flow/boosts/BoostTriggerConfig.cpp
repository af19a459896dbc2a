/*
 * Loads the gate levels from a packaged JSON asset. A missing, empty or unparsable asset is logged
 * and gives null, which the trigger treats as no offers, so a bad asset does not stop the
 * manager's start-up.
 */
#include "flow/boosts/BoostTriggerConfig.h"

#include <exception>
#include <string>

#include "core/runtime/ZeltaLogger.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"

std::shared_ptr<BoostTriggerConfig> BoostTriggerConfig::Load() {
    const auto asset = engine::Resources::Load(kResourcePath);
    if (!asset) {
        Zelta::Utils::ZeltaLogger::LogError(std::string("[Boost] trigger configuration \"") + kResourcePath +
                                            "\" is missing; no boost will be offered.");
        return nullptr;
    }
    try {
        // The parsed value is copied into a shared object because the manager and its trigger both
        // hold on to it.
        if (auto config = engine::Json::FromJson<BoostTriggerConfig>(asset->text))
            return std::make_shared<BoostTriggerConfig>(*config);
        Zelta::Utils::ZeltaLogger::LogError("[Boost] trigger configuration is empty; no boost will be offered.");
    } catch (const std::exception& e) {
        Zelta::Utils::ZeltaLogger::LogError(std::string("[Boost] trigger configuration does not parse: ") + e.what());
    }
    return nullptr;
}

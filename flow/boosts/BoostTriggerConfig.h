#pragma once
// The levels at which a free boost is offered, a designer's data asset
// (content/Boost/BoostTriggerConfig.json).
#include <cstdint>
#include <memory>

class BoostTriggerConfig {
public:
    static constexpr const char* kResourcePath = "Boost/BoostTriggerConfig";

    int32_t firstGateLevel = 2;
    int32_t secondGateLevel = 8;

    template <class F>
    static void JsonFields(F& field) {
        field("firstGateLevel", &BoostTriggerConfig::firstGateLevel);
        field("secondGateLevel", &BoostTriggerConfig::secondGateLevel);
    }

    // The packaged asset; null (with an error log) when it is missing or does not parse.
    static std::shared_ptr<BoostTriggerConfig> Load();
};

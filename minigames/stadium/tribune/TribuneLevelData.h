#pragma once
// The tribune clean-up's edited data: the stand's grid, its jersey sets and its sub-levels. Mission
// m uses combo m mod the combos and sub-level m mod the sub-levels (non-negative remainders).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {
class Material;
}

struct TribuneJerseyCombo {
    std::shared_ptr<engine::Material> normalJerseyMaterial;
    std::shared_ptr<engine::Material> normalShortsMaterial;
    std::shared_ptr<engine::Material> intruderJerseyMaterial;
    std::shared_ptr<engine::Material> intruderShortsMaterial;
    int32_t sectionBannerLocId = 0;  // 0 or less: none
    std::string sectionBannerText;   // without a text id, and the text id's fallback
    engine::Color flagColor = engine::Color::white;
    std::string flagSprite;
};

struct TribuneLevelData {
    struct SubLevel {
        int32_t intruderCount = 10;
        float timerSeconds = 60.0f;
    };

    int32_t rows = 12;
    int32_t cols = 12;
    std::vector<std::shared_ptr<TribuneJerseyCombo>> availableCombos;
    std::vector<SubLevel> subLevels = {SubLevel{}};
    int32_t intruderCount = 10;
    float timerSeconds = 60.0f;

    // The sub-level of mission m; the asset's own count and time when there are none.
    SubLevel GetSubLevelFor(int32_t missionIndex) const;
};

// i mod n, never negative.
inline int32_t TribuneWrap(int32_t i, int32_t n) { return n <= 0 ? 0 : ((i % n) + n) % n; }

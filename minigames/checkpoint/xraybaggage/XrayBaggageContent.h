#pragma once
// The baggage levels as shipped (content/XrayBaggage/Levels.json) and what the scene holds for them.
#include <cstdint>
#include <vector>

#include "minigames/checkpoint/xraybaggage/XrayBaggageData.h"

namespace XrayBaggage {

struct XrayBaggageContent {
    static constexpr const char* kResource = "XrayBaggage/Levels";
    static constexpr size_t kPassengers = 3;
    static constexpr int32_t kCharacters = 28;  // 0-19 default, 20-22 footballer, 23-25 fan, 26-27 as they are
    static constexpr int32_t kBags = 6;
    static constexpr int32_t kXrayPictures = 27;

    std::vector<XrayBaggageLevels> levels;
    template <class F>
    static void JsonFields(F& field) {
        field("levels", &XrayBaggageContent::levels);
    }
    static XrayBaggageContent Load();
};

}  // namespace XrayBaggage

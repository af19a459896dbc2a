#pragma once
#include <string_view>

namespace engine {

// A snapshot of the state a layer is in. normalizedTime counts clip lengths played (its whole part is
// the number of loops, and it goes on past 1 in a clip that does not loop); length is the state's
// duration in seconds at its speed.
struct AnimatorStateInfo {
    int fullPathHash = 0;   // of "Layer.State"
    int shortNameHash = 0;  // of "State"
    int tagHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    // True for the state's short name or its "Layer.State" path.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

}  // namespace engine

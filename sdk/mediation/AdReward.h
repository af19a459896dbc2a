#pragma once
// The reward a rewarded video grants when it was watched to the end.
#include <cstdint>
#include <string>

namespace sdk::mediation {

struct AdReward {
    std::string label;
    int32_t amount = 0;
};

}  // namespace sdk::mediation

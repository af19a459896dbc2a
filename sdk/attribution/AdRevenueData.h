#pragma once
// One paid ad impression as the attribution vendor records it.
#include <string>

#include "sdk/attribution/MediationNetwork.h"

namespace sdk::attribution {

struct AdRevenueData {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::Custom;
    std::string currencyIso4217Code;
    double eventRevenue = 0.0;
};

}  // namespace sdk::attribution

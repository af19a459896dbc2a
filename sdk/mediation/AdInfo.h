#pragma once
// What the vendor tells about one ad in its callbacks.
#include <string>

namespace sdk::mediation {

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // the vendor's label: "BANNER", "INTER", "REWARDED"
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    double revenue = 0.0;  // US dollars; 0 until the impression is paid
};

}  // namespace sdk::mediation

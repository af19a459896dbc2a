/*
 * Turns a network into a fixed text label, falling back to "Custom" for a value outside the enum.
 */
#include "sdk/attribution/MediationNetwork.h"

namespace sdk::attribution {

const char* MediationNetworkName(MediationNetwork network) {
    switch (network) {
        case MediationNetwork::ApplovinMax: return "ApplovinMax";
        case MediationNetwork::Custom: return "Custom";
    }
    return "Custom";
}

}  // namespace sdk::attribution

/*
 * Turns a dependency status into its enumerator's name as text, with a value that matches no case
 * reported as UnavailableOther.
 */
#include "sdk/remoteconfig/DependencyStatus.h"

namespace sdk::remoteconfig {

// Returns string literals, so the result is never null, outlives the caller and must not be freed.
const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached when no case matches, such as an out-of-range number cast to the enum; running off
    // the end here would be undefined behaviour.
    return "UnavailableOther";
}

}  // namespace sdk::remoteconfig

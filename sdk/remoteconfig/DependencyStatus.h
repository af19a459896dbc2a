#pragma once
// The answer of the vendor's check-and-fix of its platform dependencies.
namespace sdk::remoteconfig {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    UnavailableOther,
};

const char* DependencyStatusName(DependencyStatus status);

}  // namespace sdk::remoteconfig

#pragma once
// The consent vendor's view of the player: whether consent is needed and whether it was obtained.
#include <cstdint>

namespace sdk::consent {

enum class ConsentStatus : int32_t { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

}  // namespace sdk::consent

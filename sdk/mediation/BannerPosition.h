#pragma once
// Where a banner sits on the screen.
#include <cstdint>

namespace sdk::mediation {

enum class BannerPosition : int32_t { TopCenter = 0, BottomCenter = 1 };

}  // namespace sdk::mediation

#pragma once
// What a lock/selection list lists.
#include <cstdint>

namespace ZeltaSDK::UI {

enum class PanelType : int32_t { Character = 0 };

}  // namespace ZeltaSDK::UI

#pragma once
// A bot's armour piece: which slot it takes and how much damage it absorbs before it breaks.
#include <cstdint>

namespace Rescue {

enum class ArmorType : int32_t { none = 0, helmet = 1, chestArmor = 2 };

struct ArmorData {
    ArmorType armorType = ArmorType::none;
    int32_t armorAmount = 0;
};

}  // namespace Rescue

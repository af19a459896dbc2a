#pragma once
// The icon style of one game item, by the item name a ladder step carries ("Helicopter").
#include <string>

#include "liveops/AdLadderIconStyle.h"

struct NamedItemIcon {
    std::string itemId;
    AdLadderIconStyle style;
};

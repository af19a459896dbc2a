#pragma once
// What a rank gift is. A skin gift's amount is the item index in its inventory tab.
#include <cstdint>

class RankRoadEnums {
public:
    enum class GiftType : int32_t { Gold = 0, Diamond = 1, SkinChar = 2, SkinDog = 3, SkinCar = 4 };
};

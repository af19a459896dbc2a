#pragma once
// The info ids of a parked car of a car-ticket layout.
#include <cstdint>

namespace CopPatrol {

struct CarInfoData {
    int32_t info_1 = 0, info_2 = 0, info_3 = 0;

    template <class F>
    static void JsonFields(F& field) {
        field("info_1", &CarInfoData::info_1);
        field("info_2", &CarInfoData::info_2);
        field("info_3", &CarInfoData::info_3);
    }
};

}  // namespace CopPatrol

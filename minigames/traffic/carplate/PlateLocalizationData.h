#pragma once
// The text ids of one driver's line and card rows.
#include <cstdint>
#include <utility>
#include <vector>

struct PlateLocalizationData {
    int32_t charTalk = 0;
    std::vector<int32_t> charInfoData;

    PlateLocalizationData() = default;
    PlateLocalizationData(int32_t charTalk_, std::vector<int32_t> charInfoData_)
        : charTalk(charTalk_), charInfoData(std::move(charInfoData_)) {}
};

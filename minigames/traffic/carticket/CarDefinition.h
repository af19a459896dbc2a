#pragma once
// A parked car of the car-ticket variant. For now what the street patrol's code calls: its infos
// from the layout and the tow camera; the car itself comes with the car-ticket variant.
#include <cstdint>

#include "minigames/traffic/streetcop/NpcControllerBase.h"

namespace CarTicket {

class CarDefinition : public NpcControllerBase {
public:
    int32_t info_1 = 0, info_2 = 0, info_3 = 0;

    void Awake() override { isCar = true; }
    void SetCarInfos(int32_t first, int32_t second, int32_t third) {
        info_1 = first;
        info_2 = second;
        info_3 = third;
    }
    void OnTowCarCamera(engine::Transform& /*camTransform*/) {}
};

}  // namespace CarTicket

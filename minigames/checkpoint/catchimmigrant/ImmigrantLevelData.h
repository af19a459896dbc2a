#pragma once
// One immigrant level: its bots, each naming a different bot object.
#include <vector>

#include "minigames/checkpoint/catchimmigrant/ImmigrantBotData.h"

struct ImmigrantLevelData {
    std::vector<ImmigrantBotData> bots;
    template <class F>
    static void JsonFields(F& field) {
        field("bots", &ImmigrantLevelData::bots);
    }
};

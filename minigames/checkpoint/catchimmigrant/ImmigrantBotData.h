#pragma once
// One bot of an immigrant level: how fast it walks, which path it walks and which bot object it is.
#include <cstdint>

struct ImmigrantBotData {
    float botSpeed = 1.0f;
    int32_t botPathID = 0;
    int32_t botType = 0;
    template <class F>
    static void JsonFields(F& field) {
        field("botSpeed", &ImmigrantBotData::botSpeed);
        field("botPathID", &ImmigrantBotData::botPathID);
        field("botType", &ImmigrantBotData::botType);
    }
};

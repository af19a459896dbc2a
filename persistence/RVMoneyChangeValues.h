#pragma once
// The gold price of one in-level tool button that otherwise needs a rewarded ad.
#include <cstdint>
#include <string>

struct RVMoneyChangeValues {
    std::string buttonID;  // the tool button's lower-case name
    int32_t amount = 0;

    template <class F>
    static void JsonFields(F& field) {
        field("buttonID", &RVMoneyChangeValues::buttonID);
        field("amount", &RVMoneyChangeValues::amount);
    }
};

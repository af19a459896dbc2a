#pragma once
// One info row of a car ID card: its text and whether it shows in the red colour (else green).
#include <string>

struct BoolString {
    bool isItemRED = false;
    std::string itemText;
};

#pragma once
// The tone of a police-radio line.
#include <cstdint>

enum class RadioFeedback : int32_t {
    Positive = 0,
    Negative = 1,
    Warning = 2,
};

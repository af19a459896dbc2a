#pragma once
// The tool-button prices the remote configuration may replace as a whole.
#include <utility>

#include "persistence/Arrays.h"
#include "persistence/RVMoneyChangeValues.h"

struct RvButtonChange {
    // Keeps the very array it is given.
    explicit RvButtonChange(ZeltaSDK::Array<RVMoneyChangeValues> values) : rvMoneyChangeValues(std::move(values)) {}

    ZeltaSDK::Array<RVMoneyChangeValues> rvMoneyChangeValues;
};

#pragma once
// Reads the members of the remote tribune reward object ("coin", "diamond", "badge", "xp"), each
// either an array of integers or one integer.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/json/Json.h"

class TribuneRewardsRemoteParser {
public:
    // One member (null when absent): JSON null gives none, an array its integers, a single integer a
    // one-element array, any other kind none. An array holding anything but whole numbers in the int
    // range throws engine::FormatError, as a parse failure of the whole object.
    static std::optional<std::vector<int32_t>> ExtractIntArray(const engine::Json::Value* token);
};

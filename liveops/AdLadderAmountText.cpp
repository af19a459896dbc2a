#include "liveops/AdLadderAmountText.h"

#include <fmt/format.h>

#include <cmath>

namespace {

// One decimal, halves away from zero, as the platform's fixed-point format writes a float.
std::string OneDecimal(float value) {
    const double exact = static_cast<double>(value);
    const double tenths = std::floor(std::fabs(exact) * 10.0 + 0.5);
    return fmt::format("{}{:.1f}", exact < 0 ? "-" : "", tenths / 10.0);
}

}  // namespace

std::string AdLadderAmountText::Format(int32_t n) {
    if (n > 999999) return OneDecimal(static_cast<float>(n) / 1000000.0f) + "M";
    if (n >= 1000) return OneDecimal(static_cast<float>(n) / 1000.0f) + "K";
    return std::to_string(n);
}

/*
 * Turns a decision into a signed score with matching radio feedback, and limits the total for
 * display.
 */
#include "minigames/traffic/carplate/CarPlateRules.h"

#include <algorithm>

namespace CarPlateCheck::CarPlateRules {

Score Judge(Decision decision, bool isOffender) {
    const bool letGo = decision == Decision::ChaseLetGo || decision == Decision::TalkLetGo;
    // Letting an offender go compares true with true, so it is wrong.
    const bool right = letGo != isOffender;
    return right ? Score{kRight, RadioFeedback::Positive} : Score{kWrong, RadioFeedback::Negative};
}

float SuccessShare(float levelSuccessAmount) { return std::clamp(levelSuccessAmount, 0.0f, 1.0f); }

}  // namespace CarPlateCheck::CarPlateRules

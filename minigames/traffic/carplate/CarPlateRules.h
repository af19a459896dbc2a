#pragma once
// What each car-plate decision is worth, by whether the driver is an offender.
#include "flow/levels/RadioFeedback.h"

namespace CarPlateCheck::CarPlateRules {

enum class Decision { ChaseLetGo, TalkLetGo, Fine, Arrest };

struct Score {
    float amount = 0.0f;
    RadioFeedback feedback = RadioFeedback::Positive;
};

inline constexpr float kRight = 0.45f;
inline constexpr float kWrong = -0.15f;

// Letting go is right for an innocent driver; fining or arresting is right for an offender.
Score Judge(Decision decision, bool isOffender);
// The share the success panel shows for a level's running score.
float SuccessShare(float levelSuccessAmount);

}  // namespace CarPlateCheck::CarPlateRules

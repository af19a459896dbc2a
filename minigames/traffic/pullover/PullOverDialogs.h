#pragma once
// A designer's note of a driver's talk; the game never reads it.
#include <string>

namespace Levels::PullOver {

struct PullOverDialogs {
    bool isDriverTalking = false;
    std::string dialogText;
};

}  // namespace Levels::PullOver

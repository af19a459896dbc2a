#pragma once
// A role label for the editor; the game reads only the driver's fields and its character.
#include "minigames/traffic/pullover/Driver.h"

namespace Levels::PullOver {

class DrugedDriver final : public Driver {
public:
    void PulledOver() override {}
    void LetGo() override {}
};

}  // namespace Levels::PullOver

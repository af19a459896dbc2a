#pragma once
// One state component of a bot's state machine; each registers itself under its kind.
#include "minigames/chase/rescue/HumanoidData.h"

namespace Rescue {

class IState {
public:
    virtual ~IState() = default;
    virtual ::Rescue::BotState BotState() const = 0;
    virtual void StartState() = 0;
    virtual void EndState() = 0;
};

}  // namespace Rescue

#pragma once
// An obstacle of the chase road: the swipe direction that dodges it.
#include "engine/objects/Behaviour.h"
#include "minigames/traffic/streetcop/SwiperDir.h"

namespace CopPatrol {

class DodgeItemController : public engine::Behaviour {
public:
    SwiperDir ItemDir = SwiperDir::up;  // editor-set
};

}  // namespace CopPatrol

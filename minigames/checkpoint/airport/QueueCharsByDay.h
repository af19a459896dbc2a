#pragma once
// The passengers of one day, in queue order (index 0 stands nearest the front).
#include <vector>

#include "engine/objects/Ref.h"

namespace AirPort {

class AirPortCharacter;

struct QueueCharsByDay {
    std::vector<engine::Ref<AirPortCharacter>> chars;
};

}  // namespace AirPort

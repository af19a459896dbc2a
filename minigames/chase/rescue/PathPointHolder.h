#pragma once
// Carries one path point. A packed path is one object with one holder per point, in point order.
#include "engine/objects/Behaviour.h"
#include "minigames/chase/rescue/PathPointData.h"

namespace Rescue {

class PathPointHolder : public engine::Behaviour {
public:
    PathPointData data;

    void InvokeStartEvent() { data.OnStartEvent.Invoke(); }
    void InvokeCompletedEvent() { data.OnCompletedEvent.Invoke(); }
};

}  // namespace Rescue

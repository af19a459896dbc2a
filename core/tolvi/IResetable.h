#pragma once

namespace TolviHelper {

// A part of a mini-game that can put itself back into the state its level starts in (positions,
// active objects, counters, animations) for a replay. The mini-game's manager gathers these once,
// from its object down, inactive ones included, in hierarchy order:
//   resetables = gameObject().GetComponentsInChildren<TolviHelper::IResetable>(true);
// and on each reset resets itself first and then calls Reseting() on each, in that order.
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void Reseting() = 0;
};

}  // namespace TolviHelper

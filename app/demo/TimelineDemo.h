#pragma once
// A developer demo of the timed routines: delays under time scales 1, 0 and 0.5, a stepped timer,
// an object deactivated and another destroyed while their delays wait. Each event is logged with
// the scaled and real time since the demo started.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace zelta::host::demo {

inline constexpr const char* kTimelineScene = "TimelineDemo";

void RegisterTimelineDemo();

class TimelineDemo : public engine::Behaviour {
public:
    void Start() override;
    void OnApplicationQuit() override;

    engine::Ref<engine::Behaviour> waiter;
    engine::Ref<engine::Behaviour> doomed;

private:
    void Note(const std::string& text) const;

    double startScaled_ = 0.0;
    double startReal_ = 0.0;
};

// Holds a delay of its own so that deactivating or destroying it is visible.
class TimelineProp : public engine::Behaviour {};

}  // namespace zelta::host::demo

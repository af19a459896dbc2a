#pragma once
// A timed action in scaled time, for the bus escape's delays; run it on the component whose life
// bounds it, and hold that component by Ref inside the action.
#include <functional>

#include "engine/routines/Routine.h"

namespace BusEscape {

engine::Routine After(float seconds, std::function<void()> action);

}  // namespace BusEscape

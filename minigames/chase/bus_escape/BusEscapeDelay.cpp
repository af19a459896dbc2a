/*
 * Waits, then runs the action; both parameters are by value, so they live across the wait.
 */
#include "minigames/chase/bus_escape/BusEscapeDelay.h"

namespace BusEscape {

engine::Routine After(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds{seconds};
    if (action) action();
}

}  // namespace BusEscape

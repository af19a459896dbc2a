/*
 * Reads the device facts afresh on each call and reports aspect changes against the last value
 * taken.
 */
#include "engine/device/Screen.h"

#include <cmath>

#include "engine/device/Device.h"

namespace engine {

int Screen::width() { return Device::Facts().screenWidth; }
int Screen::height() { return Device::Facts().screenHeight; }

float Screen::aspect() {
    const int h = height();
    return h == 0 ? 0.0f : static_cast<float>(width()) / static_cast<float>(h);
}

bool ScreenAspectWatch::Changed() {
    const float now = Screen::aspect();
    // seen_ stays put within the threshold, so small drifts add up: with 0.1, going from 1.00
    // through 1.06 to 1.12 reports at 1.12.
    if (taken_ && std::fabs(now - seen_) <= threshold_) return false;
    seen_ = now;
    taken_ = true;
    return true;
}

}  // namespace engine

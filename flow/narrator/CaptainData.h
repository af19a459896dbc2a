#pragma once
// One queued narrator line.
#include <cstdint>
#include <functional>

#include "flow/narrator/CaptainPose.h"

struct CaptainData {
    // Kept with the line for its sender; the narrator does not run them.
    std::function<void()> onStart;
    std::function<void()> onComplete;
    float posY = 0.0f;   // height of the speech panel
    float delay = 0.0f;  // seconds before a fresh line shows
    bool useBackground = false;
    int32_t localID = -1;
    CaptainPose pose = CaptainPose::Default;
};

#pragma once
// The face animation of a seated pull-over driver, played by its name.
#include <cstdint>

enum class PullOverFaceAnimStates : int32_t { Idle = 0, Nervous = 1, Angry = 2 };

inline const char* FaceStateName(PullOverFaceAnimStates state) {
    switch (state) {
        case PullOverFaceAnimStates::Nervous: return "Nervous";
        case PullOverFaceAnimStates::Angry: return "Angry";
        default: return "Idle";
    }
}

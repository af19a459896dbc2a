#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A named call at a time of a clip (seconds from the clip's start), with its optional arguments.
struct AnimationEvent {
    std::string functionName;
    float time = 0.0f;
    float floatParameter = 0.0f;
    int32_t intParameter = 0;
    std::string stringParameter;
};

}  // namespace engine

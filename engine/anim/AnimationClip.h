#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

// A clip as the animator plays it: a name, a length in seconds at speed 1, whether it loops, and its
// events.
struct AnimationClip {
    AnimationClip() = default;
    AnimationClip(std::string name_, float length_, bool isLooping_ = false, std::vector<AnimationEvent> events_ = {})
        : name(std::move(name_)), length(length_), isLooping(isLooping_), events(std::move(events_)) {}

    std::string name;
    float length = 0.0f;
    bool isLooping = false;
    std::vector<AnimationEvent> events;
};

}  // namespace engine

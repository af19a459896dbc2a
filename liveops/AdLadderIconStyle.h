#pragma once
// How one kind of ad-ladder reward is drawn: its picture and optional size and margin overrides of
// the step icon's authored rectangle.
#include <string>

#include "engine/math/Vector2.h"

struct AdLadderIconStyle {
    std::string sprite;  // empty: no picture
    bool overrideSize = false;
    engine::Vector2 size{100.0f, 100.0f};
    bool overrideOffset = false;
    // The lower-left offset grows by (left, bottom), the upper-right one shrinks by (right, top).
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

#pragma once
// How a moving camera travels: its position and its rotation (Euler degrees) over the move, and how
// long the move takes.
#include "core/moreutils/AnimationCurver.h"

struct CamAnimationDatas {
    AnimationCurver posVal;
    AnimationCurver rotVal;
    float movementTime = 0.0f;
};

#pragma once
// The narrator's portraits; the value is the index into its pose sprites.
#include <cstdint>

enum class CaptainPose : int32_t {
    Invest = 0,
    FoldArms = 1,
    FingerOk = 2,
    Thinking = 3,
    TakePhoto = 4,
    CircleOk = 5,
    Pointing = 6,
    Angry = 7,
    Victory = 8,
    WithGun = 9,
    Pointing2 = 10,
    Pointing3 = 11,
    ChadFace = 12,
    Default = 13,
    OnRadio = 14,
    AngyrWithHand = 15,
};

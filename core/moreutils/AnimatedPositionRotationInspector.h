#pragma once
// Turns a start and an end pose into camera animation data: each axis of position and rotation runs
// from its start value at 0 to its end value at 1.
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "core/moreutils/CamAnimationDatas.h"

class AnimatedPositionRotationInspector : public engine::Behaviour {
public:
    // Set where the camera move is authored.
    engine::Vector3 startPositions;
    engine::Vector3 endPositions;
    engine::Vector3 startRotations;
    engine::Vector3 endRotations;

    CamAnimationDatas animData;

    // Rebuilds animData from the two poses; its movementTime is 0. An authoring tool: the game reads
    // the stored animData and never rebuilds it on its own.
    void BuildAnimData();

    // Runs whenever the poses are edited.
    void OnValidate() { BuildAnimData(); }
};

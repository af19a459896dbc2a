/*
 * Builds six two-key curves, one per axis of position and rotation, replacing the earlier ones.
 */
#include "core/moreutils/AnimatedPositionRotationInspector.h"

namespace {

engine::AnimationCurve StartToEnd(float start, float end) {
    return engine::AnimationCurve({engine::Keyframe(0.0f, start), engine::Keyframe(1.0f, end)});
}

AnimationCurver Between(engine::Vector3 start, engine::Vector3 end) {
    AnimationCurver curver;
    curver.xVal = StartToEnd(start.x, end.x);
    curver.yVal = StartToEnd(start.y, end.y);
    curver.zVal = StartToEnd(start.z, end.z);
    return curver;
}

}  // namespace

void AnimatedPositionRotationInspector::BuildAnimData() {
    animData.posVal = Between(startPositions, endPositions);
    // Angles run as plain numbers per axis: 350 to 10 goes down through 180, not across 360.
    animData.rotVal = Between(startRotations, endRotations);
    animData.movementTime = 0.0f;
}

/*
 * Advances a distance by speed times frame time and turns it into a pose on the creator's vertex
 * path. The distance is the only record of progress: Update steps it, while Place and
 * CompletionFraction read it through the same end rule. Without a creator or a path the object
 * stays put.
 */
#include "engine/paths/SplineFollower.h"

#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace engine {

void SplineFollower::Restart() {
    distanceTravelled = 0.0f;
    follow = true;
    Place();
}

float SplineFollower::CompletionFraction() const {
    PathCreator* creator = pathCreator.Get();
    if (!creator || !creator->hasPath()) return 0.0f;
    return creator->path().GetTimeAtDistance(distanceTravelled, endOfPathInstruction);
}

void SplineFollower::Place() {
    PathCreator* creator = pathCreator.Get();
    if (!creator || !creator->hasPath()) return;
    const VertexPath& path = creator->path();
    transform().SetPosition(path.GetPointAtDistance(distanceTravelled, endOfPathInstruction));
    if (followRotation) transform().SetRotation(path.GetRotationAtDistance(distanceTravelled, endOfPathInstruction));
}

void SplineFollower::Update() {
    if (!follow) return;
    PathCreator* creator = pathCreator.Get();
    if (!creator || !creator->hasPath()) return;
    distanceTravelled += speed * Time::deltaTime();
    const float length = creator->path().length();
    const bool atEnd = endOfPathInstruction == EndOfPathInstruction::Stop &&
                       (speed >= 0.0f ? distanceTravelled >= length : distanceTravelled <= 0.0f);
    // At length 10 a step to 10.2 is cut back to 10, so the object rests exactly on the end.
    if (atEnd) distanceTravelled = speed >= 0.0f ? length : 0.0f;
    Place();
    if (atEnd) {
        // Cleared before the callback, so a Restart made inside it stays in force.
        follow = false;
        if (onReachedEnd) onReachedEnd();
    }
}

}  // namespace engine

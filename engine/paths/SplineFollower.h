#pragma once
// Moves its object along a path creator's path at `speed` units per second of frame time, each
// Update while following. With the Stop rule it halts at the end: it stops following and calls
// onReachedEnd once. Loop and Reverse run on for ever.
#include <functional>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/paths/EndOfPathInstruction.h"
#include "engine/paths/PathCreator.h"

namespace engine {

class SplineFollower final : public Behaviour {
public:
    Ref<PathCreator> pathCreator;
    EndOfPathInstruction endOfPathInstruction = EndOfPathInstruction::Stop;
    float speed = 5.0f;
    bool follow = true;
    bool followRotation = true;
    float distanceTravelled = 0.0f;
    std::function<void()> onReachedEnd;

    void StartFollowing() { follow = true; }
    void StopFollowing() { follow = false; }
    // Back to the start of the path, placed there, and following.
    void Restart();
    // The share of the path behind the follower, as the end rule reads the distance.
    float CompletionFraction() const;
    // Puts the object where the distance travelled says.
    void Place();

    void Update() override;
};

}  // namespace engine

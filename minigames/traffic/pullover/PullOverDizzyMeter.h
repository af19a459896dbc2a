#pragma once
// The breath analyser: comes up in the officer's hand, goes to the driver's mouth, returns and
// shows red (drunk) or green with its result text.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/shared/PositionRotationHolder.h"

namespace engine {
class Animator;
class Transform;
class WorldText;
}  // namespace engine

class PullOverDizzyMeter : public engine::Behaviour {
public:
    static constexpr int32_t kTextDrunk = 289;
    static constexpr int32_t kTextSober = 290;

    engine::Ref<engine::GameObject> dizzyMeter;
    engine::Ref<engine::Transform> dizzyMeterTransform;
    engine::Ref<engine::WorldText> dizzMeterText;
    engine::Ref<engine::Animator> dizzyMeterAnimator;
    PositionRotationHolder dizzyMeterPositionRotation;

    void ResetDizzyMeter();
    void SetActiveness(bool state);
    void OpenDizzyMeter();
    void MovementAnimaiton(engine::Vector3 movement, engine::Vector3 rotation, std::function<void()> func);
    void LocalMovementAnimaiton(std::function<void()> onStart, std::function<void()> onComplete);
    void PlayAnimation(bool toRed);
    void OpenStaticAnimation(bool toRed);
    // The result text on show, empty before a result.
    std::string ResultText() const;
};

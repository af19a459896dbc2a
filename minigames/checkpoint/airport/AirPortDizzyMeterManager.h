#pragma once
// The breathalyser: pops in for the first passenger, travels to the mouth, comes back to its rest
// pose and shows red or green.
#include <functional>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/shared/PositionRotationHolder.h"

namespace engine {
class Animator;
class GameObject;
class TextMeshPro;
class Transform;
}  // namespace engine

namespace AirPort {

class AirPortCharacter;
class AirPortManager;

class AirPortDizzyMeterManager : public engine::Behaviour {
public:
    static constexpr int32_t kTextDrunk = 289;
    static constexpr int32_t kTextSober = 290;

    engine::Ref<AirPortManager> airportManager;
    engine::Ref<engine::GameObject> dizzyMeter;
    engine::Ref<engine::Transform> dizzyMeterTransform;
    engine::Ref<engine::TextMeshPro> dizzMeterText;
    engine::Ref<engine::Animator> dizzyMeterAnimator;
    PositionRotationHolder openRotationPosition;
    engine::Ref<AirPortCharacter> currentChar;
    bool isOpened = false;

    void ResetDizzyMeter();
    void SetActiveness(bool value);
    void CloseDizzyMeter();
    void OpenDizzyMeter(AirPortCharacter& character);
    void MoveToMouth();
    void LocalMovementAnimation(std::function<void()> onStart, std::function<void()> onComplete);
    void PlayAnimation(bool toRed);
    void OpenStaticAnimation(bool toRed);
    void AnalyserColorChange();

    // What the read-out shows, empty while hidden.
    std::string ReadOut() const;
    bool Shown() const;
};

}  // namespace AirPort

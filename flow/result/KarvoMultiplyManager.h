#pragma once
// The multiplier needle of the success panel. Its animation sweeps over the zones of the bar and
// calls SetMultiplyer as it passes each one, so multiplyAmount is the multiplier under the needle;
// the animator float "Speed" runs (1) or holds (0) the sweep.
#include <cstdint>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
}  // namespace engine
class SuccessPanelManager;

class KarvoMultiplyManager : public engine::Behaviour {
public:
    // The animation event that reports the zone under the needle (its int argument).
    static constexpr const char* kZoneEvent = "SetMultiplyer";

    engine::Ref<engine::Animator> _myAnimator;  // its own animator when not set
    int _animationSpeedHash;                    // "Speed"
    engine::Ref<SuccessPanelManager> successPanel;
    int32_t multiplyAmount = 0;

    KarvoMultiplyManager();

    // Listens to the sweep's zone events.
    void Awake() override;
    void OnDestroy() override;

    // Starts the sweep.
    void OnSuccessPanelOpen();
    void SetAnimationPlaying(bool isPlaying);
    // Stores the multiplier under the needle and rewrites the panel's multiplied amounts. A value
    // below 1 is refused: the video would grant nothing.
    void SetMultiplyer(int32_t multiplyer);

private:
    void ListenToAnimator();
    engine::Ref<engine::Animator> _listened;
};

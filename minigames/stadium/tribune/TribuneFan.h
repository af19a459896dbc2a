#pragma once
// One seat of the stand: a supporter in the home jersey or an intruder in the rival one. A tapped
// intruder is caught once: a buzz, a sound, and he runs off the stand to his side and hides.
#include <functional>
#include <string>
#include <vector>

#include "core/sound/WhichSound.h"
#include "core/utils/VibrationType.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
}  // namespace engine

struct TribuneJerseyCombo;

class TribuneFan : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedRenderers;
    engine::Ref<engine::Animator> animator;
    std::string runTrigger = "Run";
    float runDuration = 1.5f;
    float sideRunDistance = 5.0f;
    float forwardRunDistance = 2.0f;
    engine::Ease runEase = engine::Ease::Linear;
    bool faceRunDirection = true;
    float facingTurnDuration = 0.2f;
    float facingYOffsetDegrees = 0.0f;
    bool randomizeIdleSpeed = true;
    float idleSpeedMin = 0.4f;
    float idleSpeedMax = 0.55f;
    VibrationType catchVibration = VibrationType::Light;
    bool catchVibrationEnabled = true;
    ZeltaSDK::WhichSound catchSound = ZeltaSDK::WhichSound::FindItem;
    bool catchSoundEnabled = true;

    // Records the idle pose the seat returns to on every reuse (once; the pool does it at creation).
    void RecordIdlePose();
    void Awake() override { RecordIdlePose(); }

    void ApplyJersey(const TribuneJerseyCombo* combo, bool isIntruder, bool isOnLeftSide, std::function<void()> onCaught);
    void OnTapped();
    void ResetForReuse();
    bool IsIntruder() const { return _isIntruder; }
    bool IsCaught() const { return _isCaught; }
    bool IsOnLeftSide() const { return _isOnLeftSide; }

private:
    bool _isIntruder = false;
    bool _isCaught = false;
    bool _isOnLeftSide = false;
    std::function<void()> _onCaughtCallback;
    engine::Quaternion _idleLocalRotation = engine::Quaternion::identity;
    engine::Vector3 _idleLocalScale = engine::Vector3::one;
    bool _poseRecorded = false;
    void RunAway();
};

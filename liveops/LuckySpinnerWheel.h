#pragma once
// The lucky spinner's wheel: a disc of segment views that turns clockwise to a chosen segment (a
// short wind-up back, then several eased full turns), ticks a spring-driven pin at each segment
// boundary, fades the losers and punches the winner.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/sound/WhichSound.h"
#include "engine/audio/AudioClip.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Ease.h"
#include "liveops/SpinnerReward.h"

namespace engine {
class AudioSource;
class RectTransform;
class Transform;
}  // namespace engine
class LuckySpinnerData;
class LuckySpinnerSegment;

class LuckySpinnerWheel : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // Editor-set.
    engine::Ref<engine::RectTransform> wheelTransform;  // the disc; the segment views are its children
    std::vector<engine::Ref<LuckySpinnerSegment>> segments;
    float spinDuration = 3.5f;
    int32_t extraFullSpins = 6;
    engine::Ease spinEase = engine::Ease::OutQuart;
    float windUpAngleDegrees = 12.0f;
    float windUpDuration = 0.18f;
    engine::Ease windUpEase = engine::Ease::OutQuad;
    float windUpHoldDelay = 0.06f;
    engine::Ref<engine::Transform> pinTransform;  // optional
    float pinSpringStrength = 220.0f;
    float pinDamping = 10.0f;
    float pinKickImpulse = -220.0f;
    ZeltaSDK::WhichSound spinStartSfx = ZeltaSDK::WhichSound::Swipe;
    ZeltaSDK::WhichSound tickSfx = ZeltaSDK::WhichSound::BarFill;
    float tickMinInterval = 0.04f;
    ZeltaSDK::WhichSound winnerSfx = ZeltaSDK::WhichSound::Success;
    Clip spinIntroClip, spinLoopClip, tickHitClip;
    float spinIntroVolume = 0.8f;
    float spinLoopVolume = 0.4f;
    float tickHitVolume = 0.7f;
    int32_t tickMaxConcurrent = 8;
    float spinLoopFadeIn = 0.12f;
    float spinLoopFadeOut = 0.45f;
    float winnerPunchScale = 0.18f;
    float winnerPunchDuration = 0.45f;
    float pinAngleOffsetDegrees = 0.0f;  // where, in the disc's parent, a segment centre stands under the pin
    bool debugLog = false;

    // Run-time.
    engine::Ref<engine::AudioSource> _spinIntroSource, _spinLoopSource, _tickSource;
    std::deque<float> _tickVoiceEndTimes;
    bool _pinPhysicsActive = false;
    float _pinAngle = 0.0f;
    float _pinVelocity = 0.0f;

    // What one spin's callbacks share.
    struct SpinState {
        bool tickInit = false;
        float lastRot = 0.0f;
        float accumulated = 0.0f;  // degrees turned so far
        float firstCrossingOffset = 0.0f;
        float segDeg = 45.0f;
        int32_t lastTicks = 0;
        float segmentLocalAngle = 0.0f;
        int32_t winningIndex = -1;
        std::function<void()> onComplete;
    };
    SpinState spin;

    int32_t SegmentCount() const { return static_cast<int32_t>(segments.size()); }

    // View i shows entry i; views beyond the entries keep what they showed.
    void Initialize(const std::vector<SpinnerRewardRef>& entries, const LuckySpinnerData* data);
    // Turns to view (index mod views) and calls onComplete on landing; at once without views.
    void SpinTo(int32_t segmentIndex, std::function<void()> onComplete);
    void ResetAllLoseFades();
    void ResetRotation();

    void Update() override;
    void OnDisable() override;

    // Internal steps, public for their tests.
    void TickStep();
    void TickPin();
    void ResetPinPhysics();
    void EnsureCustomAudioSources();
    void StartSpinLoop();
    void StopSpinLoop();
    void PunchWinnerSegment(int32_t index);
    void PlayLoseFadeOnLosers(int32_t index);
    static bool IsGlobalSoundOn();
    // [0, 360).
    static float NormalizeAngle(float degrees);

private:
    void Land();
    engine::Transform* Disc() const;
    float DiscRotation() const;
    void SetDiscRotation(float degrees);
};

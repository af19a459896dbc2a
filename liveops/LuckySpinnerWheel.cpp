/*
 * Works out how far the disc must turn to bring a chosen segment under the pin, then hands that
 * turn to a tween sequence. SpinTo resets the shared spin state and builds the sequence; while the
 * main turn runs, each tween update calls TickStep, which counts ticks from the degrees turned and
 * passes them to TickPin for sound and a kick to the pin. The pin swings separately in Update, so
 * it can go on moving after the disc stops. Land ends the sequence with sounds and segment
 * effects, and calls the caller's callback last.
 */
#include "liveops/LuckySpinnerWheel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "liveops/LuckySpinnerSegment.h"
#include "persistence/DataModel.h"

using ZeltaSDK::SoundManager;

namespace {

engine::Vector3 WithZ(engine::Vector3 euler, float z) { return {euler.x, euler.y, z}; }

}  // namespace

// fmod keeps the sign of its input, so negative angles need one more turn: -90 becomes 270, while
// 725 becomes 5.
float LuckySpinnerWheel::NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // A tiny negative remainder rounds up to 360 itself.
    return a >= 360.0f ? 0.0f : a;
}

bool LuckySpinnerWheel::IsGlobalSoundOn() { return ZeltaSDK::DataModel::IsSoundOpen().Value(); }

engine::Transform* LuckySpinnerWheel::Disc() const { return wheelTransform.Get(); }

float LuckySpinnerWheel::DiscRotation() const {
    const engine::Transform* disc = Disc();
    return disc ? disc->localEulerAngles().z : 0.0f;
}

void LuckySpinnerWheel::SetDiscRotation(float degrees) {
    if (engine::Transform* disc = Disc()) disc->SetLocalEulerAngles(WithZ(disc->localEulerAngles(), degrees));
}

// The fade is reset before Setup so that a loser of the last spin does not show its new reward
// faded. Empty slots are skipped without shifting the pairing of views and entries. The views get
// raw pointers; the wheel itself keeps no hold on the entries.
void LuckySpinnerWheel::Initialize(const std::vector<SpinnerRewardRef>& entries, const LuckySpinnerData* data) {
    const size_t count = std::min(segments.size(), entries.size());
    for (size_t i = 0; i < count; ++i) {
        LuckySpinnerSegment* view = segments[i].Get();
        if (!view) continue;
        view->ResetLoseFade();
        view->Setup(entries[i].get(), data);
    }
}

void LuckySpinnerWheel::ResetAllLoseFades() {
    for (const auto& view : segments)
        if (view) view->ResetLoseFade();
}

void LuckySpinnerWheel::ResetRotation() {
    if (engine::Transform* disc = Disc()) {
        // The tween goes first, or a spin still running would write its own angle over the zero on
        // its next step.
        engine::Tweens::Kill(*disc);
        SetDiscRotation(0.0f);
    }
}

void LuckySpinnerWheel::SpinTo(int32_t segmentIndex, std::function<void()> onComplete) {
    engine::Transform* disc = Disc();
    if (disc) engine::Tweens::Kill(*disc);
    const int32_t n = SegmentCount();
    if (n == 0) {
        if (onComplete) onComplete();
        return;
    }
    // The double modulo also wraps negative indices: with 8 segments, -1 gives 7 and 9 gives 1.
    const int32_t w = ((segmentIndex % n) + n) % n;
    LuckySpinnerSegment* target = segments[static_cast<size_t>(w)].Get();
    if (!target || !disc) {
        if (onComplete) onComplete();
        return;
    }
    // A fresh state clears the tick counters of the last spin and drops any callback it still
    // held, uncalled.
    spin = SpinState{};
    spin.winningIndex = w;
    spin.onComplete = std::move(onComplete);

    const float segLocal = NormalizeAngle(target->transform().localEulerAngles().z);
    const float curRot = NormalizeAngle(DiscRotation());
    // A segment stands under the pin when its local angle plus the disc's rotation equals the pin
    // offset. With a segment at 90 and an offset of 0, the disc must stop at 270.
    const float targetRot = NormalizeAngle(pinAngleOffsetDegrees - segLocal);
    float delta = targetRot - curRot;
    // Clockwise is negative here, so a positive difference is taken the other way round. From 0 to
    // 270 gives -90, and six extra turns make it -2250. A difference of 0 stays 0, leaving just
    // the full turns.
    if (delta > 0.0f) delta -= 360.0f;
    const float totalDelta = delta - 360.0f * static_cast<float>(extraFullSpins);
    // The main turn also has to undo the wind-up: 12 degrees back, then -2262, still ends at
    // -2250.
    const float mainDelta = totalDelta - windUpAngleDegrees;
    spin.segmentLocalAngle = segLocal;
    if (debugLog)
        engine::Debug::Log(fmt::format(
            "[Wheel] SpinTo idx={} segLocal={:.1f} curRot={:.1f} target={:.1f} totalDelta={:.1f} windUp={:.1f} mainDelta={:.1f}", w,
            segLocal, curRot, targetRot, totalDelta, windUpAngleDegrees, mainDelta));

    if (pinTransform) engine::Tweens::Kill(*pinTransform);
    ResetPinPhysics();

    // Must come before the intro and the loop, which both test for the sources made here.
    EnsureCustomAudioSources();
    // With an intro clip of its own the wheel never falls back to the shared start sound, even
    // when sound is off.
    if (spinIntroClip && _spinIntroSource) {
        if (IsGlobalSoundOn()) _spinIntroSource->PlayOneShot(spinIntroClip, spinIntroVolume);
    } else if (SoundManager* sounds = SoundManager::instance()) {
        sounds->Play(spinStartSfx);
    }
    StartSpinLoop();

    // The disc's angle as the tweens see it: it runs on past 360 and is written to the disc each step.
    auto angle = std::make_shared<float>(curRot);
    // The callbacks run on later frames, so they hold a Ref and test it before each use.
    engine::Ref<LuckySpinnerWheel> self(this);
    auto getter = [angle] { return *angle; };
    auto setter = [self, angle](float value) {
        *angle = value;
        if (self) self->SetDiscRotation(value);
    };
    engine::Sequence sequence = engine::Sequence::Create();
    // Ties the sequence to the disc, so that Kill on the disc in SpinTo or ResetRotation reaches
    // it.
    sequence.SetTarget(*disc);
    // Both the angle and the duration must exceed 0.01. Otherwise the sequence is one tween over
    // totalDelta, which ends at the same angle.
    const bool windUp = windUpAngleDegrees > 0.01f && windUpDuration > 0.01f;
    float start = curRot;
    float mainRotation = totalDelta;
    if (windUp) {
        sequence.Append(engine::Tweens::To(getter, setter, curRot + windUpAngleDegrees, windUpDuration).SetEase(windUpEase));
        if (windUpHoldDelay > 0.0f) sequence.AppendInterval(windUpHoldDelay);
        start = curRot + windUpAngleDegrees;
        mainRotation = mainDelta;
    }
    spin.segDeg = 360.0f / static_cast<float>(n);
    const float h = NormalizeAngle(pinAngleOffsetDegrees - NormalizeAngle(start));
    const float l = std::fmod(h - spin.segDeg / 2.0f, spin.segDeg);
    spin.firstCrossingOffset = std::fmod(spin.segDeg + l, spin.segDeg);

    // TickStep hangs on this tween alone, so the wind-up and its hold make no ticks.
    sequence.Append(engine::Tweens::To(getter, setter, start + mainRotation, spinDuration)
                        .SetEase(spinEase)
                        .OnUpdate([self] {
                            if (self) self->TickStep();
                        }));
    sequence.OnComplete([self] {
        if (self) self->Land();
    });
}

void LuckySpinnerWheel::TickStep() {
    const float rot = NormalizeAngle(DiscRotation());
    // The first update just records where the disc stands, as there is no earlier angle to measure
    // from.
    if (!spin.tickInit) {
        spin.lastRot = rot;
        spin.tickInit = true;
        return;
    }
    // Measures the step across the 0/360 seam: from 5 to 350 gives -345, corrected to 15 degrees.
    // This holds while the disc turns less than 180 degrees between updates; a longer step would
    // be read as the shorter way round.
    float d = spin.lastRot - rot;
    if (d < -180.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    spin.lastRot = rot;
    spin.accumulated += std::fabs(d);
    int32_t ticks = 0;
    if (spin.accumulated >= spin.firstCrossingOffset)
        ticks = static_cast<int32_t>((spin.accumulated - spin.firstCrossingOffset) / spin.segDeg) + 1;
    // A fast frame can pass several tick points, and each still gets its own TickPin call. With a
    // first offset of 10 and 45 degrees per segment, 100 degrees turned makes (100 - 10) / 45 + 1
    // = 3 ticks.
    while (spin.lastTicks < ticks) {
        TickPin();
        ++spin.lastTicks;
    }
}

// The wheel's own clip is limited by the number of voices still sounding, the shared sound by a
// minimum interval. The pin is kicked even when no sound is played.
void LuckySpinnerWheel::TickPin() {
    if (!tickHitClip) {
        if (SoundManager* sounds = SoundManager::instance()) sounds->PlaySeries(tickSfx, tickMinInterval);
    } else if (_tickSource && IsGlobalSoundOn()) {
        const float now = engine::Time::time();
        while (!_tickVoiceEndTimes.empty() && _tickVoiceEndTimes.front() <= now) _tickVoiceEndTimes.pop_front();
        // End times are added in time order, so the oldest voice is at the front. At the limit the
        // new tick is left silent and no playing voice is cut.
        if (static_cast<int32_t>(_tickVoiceEndTimes.size()) < tickMaxConcurrent) {
            _tickSource->PlayOneShot(tickHitClip, tickHitVolume);
            _tickVoiceEndTimes.push_back(now + tickHitClip->length);
        }
    }
    if (pinTransform) {
        _pinPhysicsActive = true;
        // Kicks add up, so quick ticks push the pin further than single ones.
        _pinVelocity += pinKickImpulse;
    }
}

void LuckySpinnerWheel::ResetPinPhysics() {
    _pinAngle = 0.0f;
    _pinVelocity = 0.0f;
    _pinPhysicsActive = false;
    if (engine::Transform* pin = pinTransform.Get()) pin->SetLocalEulerAngles(engine::Vector3::zero);
}

void LuckySpinnerWheel::Update() {
    engine::Transform* pin = pinTransform.Get();
    if (!_pinPhysicsActive || !pin) return;
    const float dt = engine::Time::deltaTime();
    // A damped spring, with the velocity updated before the angle that uses it. After a kick of
    // -220 and a step of 0.02 s, damping 10 gives -176, and the angle moves to -3.52.
    _pinVelocity += dt * (-_pinVelocity * pinDamping - _pinAngle * pinSpringStrength);
    _pinAngle += dt * _pinVelocity;
    pin->SetLocalEulerAngles({0.0f, 0.0f, _pinAngle});
    // Both must be small: the pin also passes angle 0 at full speed in mid-swing.
    if (std::fabs(_pinAngle) < 0.05f && std::fabs(_pinVelocity) < 0.05f) ResetPinPhysics();
}

// Adds a source just where a clip is set and none exists yet, so calling it before each spin does
// not pile up components. The loop source carries its clip; the others get theirs with
// PlayOneShot.
void LuckySpinnerWheel::EnsureCustomAudioSources() {
    auto add = [this](engine::Ref<engine::AudioSource>& source, const Clip& clip, bool loop) {
        if (!clip || source) return;
        auto& created = gameObject().AddComponent<engine::AudioSource>();
        created.SetPlayOnAwake(false);
        created.SetSpatialBlend(0.0f);
        created.SetLoop(loop);
        if (loop) created.SetClip(clip);
        source = engine::Ref<engine::AudioSource>(&created);
    };
    add(_spinIntroSource, spinIntroClip, false);
    add(_spinLoopSource, spinLoopClip, true);
    add(_tickSource, tickHitClip, false);
}

void LuckySpinnerWheel::StartSpinLoop() {
    engine::AudioSource* loop = _spinLoopSource.Get();
    if (!loop || !spinLoopClip || !IsGlobalSoundOn()) return;
    // A fade-out left from the last spin would stop the restarted loop when it finished.
    engine::Tweens::Kill(*loop);
    loop->Stop();
    loop->SetVolume(0.0f);
    loop->Play();
    engine::Tweens::Fade(*loop, spinLoopVolume, spinLoopFadeIn);
}

void LuckySpinnerWheel::StopSpinLoop() {
    engine::AudioSource* loop = _spinLoopSource.Get();
    if (!loop || !loop->isPlaying()) return;
    // Ends a fade-in still running, which would otherwise work against the fade-out on the same
    // volume.
    engine::Tweens::Kill(*loop);
    engine::Ref<engine::AudioSource> ref(loop);
    engine::Tweens::Fade(*loop, 0.0f, spinLoopFadeOut).OnComplete([ref] {
        if (ref) ref->Stop();
    });
}

// Cuts the loop and the intro at once, without the fade that StopSpinLoop uses.
void LuckySpinnerWheel::OnDisable() {
    if (engine::AudioSource* loop = _spinLoopSource.Get()) {
        engine::Tweens::Kill(*loop);
        loop->Stop();
    }
    if (engine::AudioSource* intro = _spinIntroSource.Get()) intro->Stop();
}

void LuckySpinnerWheel::PlayLoseFadeOnLosers(int32_t index) {
    for (size_t i = 0; i < segments.size(); ++i)
        if (static_cast<int32_t>(i) != index && segments[i]) segments[i]->PlayLoseFade();
}

// An index outside the list does nothing here, while PlayLoseFadeOnLosers would then match no
// winner and fade every segment.
void LuckySpinnerWheel::PunchWinnerSegment(int32_t index) {
    if (index < 0 || index >= SegmentCount()) return;
    LuckySpinnerSegment* view = segments[static_cast<size_t>(index)].Get();
    if (!view) return;
    engine::Transform& transform = view->transform();
    engine::Tweens::Kill(transform);
    engine::Tweens::PunchScale(transform, engine::Vector3::one * winnerPunchScale, winnerPunchDuration, 6, 0.5f);
}

void LuckySpinnerWheel::Land() {
    const int32_t w = spin.winningIndex;
    if (debugLog) {
        const float endRot = NormalizeAngle(DiscRotation());
        engine::Debug::Log(fmt::format("[Wheel] Land idx={} endRot={:.1f} segWorldAngle={:.1f} (pin={:.1f})", w, endRot,
                                       NormalizeAngle(spin.segmentLocalAngle + endRot), pinAngleOffsetDegrees));
    }
    StopSpinLoop();
    if (SoundManager* sounds = SoundManager::instance()) sounds->Play(winnerSfx);
    PlayLoseFadeOnLosers(w);
    PunchWinnerSegment(w);
    // Taken out first: the callback may start the next spin.
    std::function<void()> done = std::move(spin.onComplete);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    spin.onComplete = nullptr;
    if (done) done();
}

/*
 * Simulates playback by comparing the clock with stored times; nothing is advanced per frame. The
 * main clip is tracked by its start time and one-shots by a single shared end time, and isPlaying
 * combines the two. Pausing freezes the moment and resuming shifts both times. Each call that
 * takes effect is added to the history.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

// Without a current runtime there is no clock to read, so time stands at 0.
double AudioSource::Now() { return Runtime::TryCurrent() ? Time::unscaledTimeAsDouble() : 0.0; }

double AudioSource::ClipSeconds(const AudioClip& c) const {
    double speed = std::fabs(static_cast<double>(pitch_));
    // A 3 second clip at pitch 1.5 or -1.5 lasts 2 seconds; at pitch 0 it never runs out.
    return speed > 0.0 ? c.length / speed : INFINITY;
}

void AudioSource::SetVolume(float value) { volume_ = std::clamp(value, 0.0f, 1.0f); }

void AudioSource::SetSpatialBlend(float value) { spatialBlend_ = std::clamp(value, 0.0f, 1.0f); }

void AudioSource::Record(AudioEvent::Kind kind, const std::string& clipName, float volume) {
    // Mute is only noted in the event; the volume is recorded unchanged.
    history_.push_back({kind, clipName, volume, mute_, Now()});
}

void AudioSource::Play() {
    if (!clip_) return;
    playing_ = true;
    paused_ = false;
    startedAt_ = Now();
    Record(AudioEvent::Kind::Play, clip_->name, volume_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    if (!shot) return;
    // Overlapping shots keep the latest end: a 3 second shot at time 10 gives 13, and a 1 second
    // shot at 11 leaves it there.
    oneShotsUntil_ = std::max(oneShotsUntil_, Now() + ClipSeconds(*shot));
    Record(AudioEvent::Kind::PlayOneShot, shot->name, volume_ * volumeScale);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    oneShotsUntil_ = 0.0;
    Record(AudioEvent::Kind::Stop, clip_ ? clip_->name : std::string(), volume_);
}

void AudioSource::Pause() {
    // playing_ stays set after a clip runs out, so the test is on isPlaying(): a finished source
    // has nothing to pause.
    if (!isPlaying()) return;
    paused_ = true;
    pausedAt_ = Now();
    Record(AudioEvent::Kind::Pause, clip_ ? clip_->name : std::string(), volume_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    // Resume where it was: shift the start by the time spent paused.
    double pausedFor = Now() - pausedAt_;
    // Started at 10, paused at 12 and resumed at 20, the start becomes 18, so 2 seconds still
    // count as played.
    startedAt_ += pausedFor;
    // Zero means no one-shot is pending and must stay zero, because OnDisable reads a positive
    // value as something to stop.
    if (oneShotsUntil_ > 0.0) oneShotsUntil_ += pausedFor;
    Record(AudioEvent::Kind::UnPause, clip_ ? clip_->name : std::string(), volume_);
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    double now = Now();
    if (now < oneShotsUntil_) return true;
    if (!playing_ || !clip_) return false;
    return loop_ || now - startedAt_ < ClipSeconds(*clip_);
}

float AudioSource::time() const {
    if (!playing_ || !clip_) return 0.0f;
    double elapsed = (paused_ ? pausedAt_ : Now()) - startedAt_;
    double position = elapsed * std::fabs(static_cast<double>(pitch_));
    // Returns before fmod, which gives NaN for a zero length.
    if (clip_->length <= 0.0f) return 0.0f;
    // After 3 seconds at pitch 2, a 4 second clip is at position 6: looping wraps it to 2,
    // otherwise it is held at 4.
    if (loop_) position = std::fmod(position, static_cast<double>(clip_->length));
    return static_cast<float>(std::min(position, static_cast<double>(clip_->length)));
}

void AudioSource::OnEnable() {
    // Runs on every enable, so re-enabling starts the clip again from its beginning.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    // A source on an inactive object falls silent, as it would on a device.
    if (playing_ || oneShotsUntil_ > 0.0) Stop();
}

}  // namespace engine

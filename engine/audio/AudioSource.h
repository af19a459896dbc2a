#pragma once
// Plays clips on a scene object. Nothing is heard: the source keeps its settings, knows while a clip
// is still running (by the unscaled frame clock, as audio ignores the time scale) and records every
// play and stop so tests can read what the player would have heard.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/objects/Behaviour.h"

namespace engine {

struct AudioEvent {
    enum class Kind { Play, PlayOneShot, Stop, Pause, UnPause };
    Kind kind = Kind::Play;
    std::string clip;     // the clip's name, empty without one
    float volume = 1.0f;  // the source's volume; for a one-shot, volume x the shot's scale
    bool mute = false;
    double time = 0.0;    // unscaled frame time of the call
};

class AudioSource : public Behaviour {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> value) { clip_ = std::move(value); }
    bool loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }
    float volume() const { return volume_; }
    void SetVolume(float value);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float value) { pitch_ = value; }
    bool mute() const { return mute_; }
    void SetMute(bool value) { mute_ = value; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
    float dopplerLevel() const { return dopplerLevel_; }
    void SetDopplerLevel(float value) { dopplerLevel_ = value; }
    // 0 is a 2D (non-positional) source, 1 fully 3D.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float value);

    // Starts the clip from its beginning (a playing clip restarts). Nothing without a clip.
    void Play();
    // Plays `shot` once over whatever plays, at volume() x volumeScale, without changing clip().
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();

    // True while the clip or a one-shot still sounds: a looping clip until stopped, otherwise
    // until its length (over |pitch|) has passed. Paused sources are not playing.
    bool isPlaying() const;
    // Seconds into the current clip.
    float time() const;

    const std::vector<AudioEvent>& history() const { return history_; }
    void ClearHistory() { history_.clear(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    static double Now();
    double ClipSeconds(const AudioClip& c) const;
    void Record(AudioEvent::Kind kind, const std::string& clipName, float volume);

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float dopplerLevel_ = 1.0f;
    float spatialBlend_ = 0.0f;

    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0.0;
    double pausedAt_ = 0.0;
    double oneShotsUntil_ = 0.0;
    std::vector<AudioEvent> history_;
};

}  // namespace engine

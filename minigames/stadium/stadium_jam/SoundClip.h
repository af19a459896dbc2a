#pragma once
// One named sound of the seat puzzle: its clip and volume (0..1).
#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

class SoundClip {
public:
    std::string _name;
    std::shared_ptr<const engine::AudioClip> _clip;
    float _volume = 1.0f;
    bool isLoop = false;  // authored; the game does not read it

    const std::string& Name() const { return _name; }
    const std::shared_ptr<const engine::AudioClip>& Clip() const { return _clip; }
    float Volume() const { return _volume; }
    void SetVolume(float value) { _volume = std::clamp(value, 0.0f, 1.0f); }
};

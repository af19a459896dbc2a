#pragma once
// One configured sound or one variant: its clip, how it plays, and (once the manager has started)
// the audio source that plays it.
#include <cstdint>
#include <memory>
#include <string>

#include "core/sound/SoundType.h"
#include "core/sound/WhichSound.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/Ref.h"

namespace ZeltaSDK {

struct SoundItem {
    std::string name;  // a label for designers
    WhichSound soundName = WhichSound::Button;
    SoundType soundType = SoundType::Sound;
    int32_t soundAmount = 1;  // the size of the sound's pool of sources
    std::shared_ptr<const engine::AudioClip> sound;
    engine::Ref<engine::AudioSource> soundSrc;  // made by the manager at start-up
    bool isLoop = false;
    float volume = 1.0f;
};

}  // namespace ZeltaSDK

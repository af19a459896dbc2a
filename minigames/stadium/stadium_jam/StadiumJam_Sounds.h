#pragma once
// The seat puzzle's own sounds: a background loop and one-shots over a few sources. A one-shot with
// every source busy is dropped. Muted while the sound setting is off, unless the scene is a test.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/stadium/stadium_jam/SoundClip.h"

namespace engine {
class AudioSource;
}
class StadiumJamManager;

class StadiumJam_Sounds : public engine::Behaviour {
public:
    engine::Ref<StadiumJamManager> stadiumJamManager;
    std::vector<SoundClip> soundClips;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    engine::Ref<engine::AudioSource> loopAudioSource;
    std::map<std::string, float> volume;
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> clip;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // A name not registered is skipped with a warning.
    void Play(const std::string& name);
    void PlayRandomPitch(const std::string& name);
    void PlayLoop(const std::string& name);

private:
    bool Muted() const;
    bool Known(const std::string& name) const;
    void PlayOn(const std::string& name, float pitch);
};

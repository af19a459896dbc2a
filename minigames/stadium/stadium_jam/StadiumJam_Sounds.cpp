/*
 * Plays sounds by name. Start fills the volume and clip maps and then begins the background loop;
 * while the component is enabled, the two sound events lead through Play or PlayRandomPitch to
 * PlayOn, which uses the first idle source. The mute state is worked out as a sound starts, so a
 * changed setting shows here from the next sound on.
 */
#include "minigames/stadium/stadium_jam/StadiumJam_Sounds.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "minigames/stadium/stadium_jam/StadiumJamEventManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamManager.h"
#include "persistence/DataModel.h"

void StadiumJam_Sounds::OnEnable() {
    // The handlers hold a Ref, so a call after this object is gone does nothing; the raw pointer
    // is the key that OnDisable removes them by.
    engine::Ref<StadiumJam_Sounds> self(this);
    StadiumJamEventManager::PlaySound.Add(this, [self](const std::string& name) {
        if (auto* s = self.Get()) s->Play(name);
    });
    StadiumJamEventManager::PlaySoundRandomPitch.Add(this, [self](const std::string& name) {
        if (auto* s = self.Get()) s->PlayRandomPitch(name);
    });
}

void StadiumJam_Sounds::OnDisable() {
    StadiumJamEventManager::PlaySound.Remove(this);
    StadiumJamEventManager::PlaySoundRandomPitch.Remove(this);
}

void StadiumJam_Sounds::Start() {
    for (const SoundClip& sound : soundClips) {
        // The first sound of a name wins. Both maps must be filled before PlayLoop below, or "BG"
        // would be unknown.
        if (volume.count(sound.Name())) {
            engine::Debug::LogWarning(fmt::format("StadiumJam_Sounds: a second sound named \"{}\" is skipped", sound.Name()));
            continue;
        }
        volume[sound.Name()] = sound.Volume();
        clip[sound.Name()] = sound.Clip();
    }
    PlayLoop("BG");
}

bool StadiumJam_Sounds::Muted() const {
    // With no manager the scene does not count as a test, and the sound setting decides.
    const StadiumJamManager* manager = stadiumJamManager.Get();
    const bool isTest = manager && manager->IsTest();
    return !isTest && !ZeltaSDK::DataModel::IsSoundOpen().Value();
}

// Guards the map lookups: operator[] on a missing name would add an empty entry, and the name
// would pass as known from then on.
bool StadiumJam_Sounds::Known(const std::string& name) const {
    if (clip.count(name)) return true;
    engine::Debug::LogWarning(fmt::format("StadiumJam_Sounds: no sound named \"{}\"; nothing is played", name));
    return false;
}

void StadiumJam_Sounds::PlayLoop(const std::string& name) {
    engine::AudioSource* source = loopAudioSource.Get();
    if (!source || !Known(name)) return;
    source->SetMute(Muted());
    source->SetPitch(1.0f);
    source->SetClip(clip[name]);
    source->SetVolume(volume[name]);
    source->Play();
}

void StadiumJam_Sounds::PlayOn(const std::string& name, float pitch) {
    if (!Known(name)) return;
    for (const auto& ref : audioSources) {
        engine::AudioSource* source = ref.Get();
        if (!source || source->isPlaying()) continue;
        // All four values are set every time, because the source still carries those of its last
        // sound.
        source->SetMute(Muted());
        source->SetPitch(pitch);
        source->SetClip(clip[name]);
        source->SetVolume(volume[name]);
        source->Play();
        return;
    }
}

void StadiumJam_Sounds::Play(const std::string& name) { PlayOn(name, 1.0f); }

void StadiumJam_Sounds::PlayRandomPitch(const std::string& name) {
    // Drawn before the sources are looked at, whether or not one is free.
    PlayOn(name, engine::Random::Range(0.9f, 1.11f));
}

#pragma once
// Plays every sound of the game. Each configured sound has a pool of sources used in turn, so it
// can overlap itself up to the pool's size; thirteen sounds pick one of their variants at random.
// Series plays are throttled (per sound; one throttle shared by all random series). The player's
// sound setting gates every start; stopping is never gated.
//
// The configuration is designer data set before the manager wakes: build it on an inactive object
// (or in a scene builder), ApplyConfiguration, then activate.
#include <functional>
#include <map>
#include <vector>

#include "core/runtime/Singleton.h"
#include "core/sound/SoundConfiguration.h"
#include "core/sound/SoundItem.h"
#include "core/sound/WhichSound.h"
#include "engine/routines/Routine.h"

namespace ZeltaSDK {

class SoundManager : public Singleton<SoundManager> {
public:
    struct SoundItemGroup {
        int32_t sira = 0;  // the pool cursor: the source the next play uses
        std::vector<SoundItem> soundItems;
    };
    struct SeriesData {
        bool isReadyForNext = true;
        engine::Coroutine cor;
        double shutAt = 0.0;   // scaled time the throttle shut
        double shutFor = 0.0;  // and for how long
    };

    std::vector<SoundItem> Sounds;
    std::vector<SoundItem> talks, badLaughs, attacks, bodySearches, carStops, maleNos, sprays, ughs, punches, screamsF, screamsM,
        pains, getHit;

    void ApplyConfiguration(const SoundConfiguration& configuration);

    void Play(WhichSound whichSound, float volume = -1.0f);
    void PlaySeries(WhichSound whichSound, float duration = 0.15f, float volume = -1.0f);
    // Silences every source of the sound's pool.
    void Stop(WhichSound whichSound);
    void PlayRandom(WhichSound sound);
    void PlayRandomSeries(WhichSound sound, float duration = 2.0f);
    void StopRandom(WhichSound whichSound);
    void MuteAll();
    void UnMuteAll();
    void ChangeMusicVolume();

    // The sound's group, or null when it is not configured.
    const SoundItemGroup* Group(WhichSound whichSound) const;
    // The variant list the sound selects, or null for sounds without one.
    std::vector<SoundItem>* VariantList(WhichSound sound);
    bool SeriesReady(WhichSound whichSound);
    bool RandomSeriesReady();

    // Told the sound's name each time one of the manager's sources starts (a variant by the sound it
    // stands in for); the host prints it. One listener; an empty one removes it.
    using StartListener = std::function<void(WhichSound)>;
    static void SetStartListener(StartListener listener);

    // The creation hook: makes the sources. The manager does not register itself; the singleton
    // lookup finds it on first access.
    void Awake() override;

private:
    void Init();
    void InitRandomSounds();
    void InitRandomSounds(std::vector<SoundItem>& sounds);
    void PlayRandom(std::vector<SoundItem>& sounds, WhichSound sound);
    void PlayRandomSeries(std::vector<SoundItem>& sounds, float duration, WhichSound sound);
    static void Started(WhichSound sound);
    void StopRandomInside(std::vector<SoundItem>& sounds);
    engine::AudioSource& NewSource(const SoundItem& item);
    bool ThrottleOpen(bool& flag, const engine::Coroutine& routine, double shutAt, double shutFor);

    bool _isReadyForNext = true;
    engine::Coroutine _randomSeriesCor;
    double _randomShutAt = 0.0;
    double _randomShutFor = 0.0;
    std::map<WhichSound, SoundItemGroup> _soundDict;
    std::map<WhichSound, SeriesData> _soundSeriesCor;
};

}  // namespace ZeltaSDK

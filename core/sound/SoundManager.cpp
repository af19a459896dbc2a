/*
 * Starts and stops sounds through audio sources that are made when the manager wakes, from item
 * lists set beforehand. Configured sounds are copied into pools keyed by sound, while variants
 * keep their source in their own list. A play passes the sound setting, then for a series the
 * throttle, then picks a source and reports the start to the listener. A series play shuts its
 * throttle, which a timer routine opens again or, once that routine has ended, a comparison of
 * time stamps.
 */
#include "core/sound/SoundManager.h"

#include "core/runtime/DebugUtils.h"
#include "core/timers/Timer.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "persistence/DataModel.h"

namespace ZeltaSDK {

namespace {
// Read at each start, so a change of the setting counts from the next play; sources already
// playing are not touched.
bool SoundOpen() { return DataModel::IsSoundOpen().Value(); }
}  // namespace

// Fills the item lists only. The sources are made from these lists later, so items put in after
// the manager has woken would have none.
void SoundManager::ApplyConfiguration(const SoundConfiguration& c) {
    Sounds = SoundConfiguration::Items(c.sounds, false);
    const auto& v = c.variants;
    talks = SoundConfiguration::Items(v.talks, true);
    badLaughs = SoundConfiguration::Items(v.badLaughs, true);
    attacks = SoundConfiguration::Items(v.attacks, true);
    bodySearches = SoundConfiguration::Items(v.bodySearches, true);
    carStops = SoundConfiguration::Items(v.carStops, true);
    maleNos = SoundConfiguration::Items(v.maleNos, true);
    sprays = SoundConfiguration::Items(v.sprays, true);
    ughs = SoundConfiguration::Items(v.ughs, true);
    punches = SoundConfiguration::Items(v.punches, true);
    screamsF = SoundConfiguration::Items(v.screamsF, true);
    screamsM = SoundConfiguration::Items(v.screamsM, true);
    pains = SoundConfiguration::Items(v.pains, true);
    getHit = SoundConfiguration::Items(v.getHit, true);
}

namespace {
// One slot for the whole class, created on first use, so the listener does not depend on a manager
// existing.
SoundManager::StartListener& StartListenerSlot() {
    static SoundManager::StartListener listener;
    return listener;
}
}  // namespace

void SoundManager::SetStartListener(StartListener listener) { StartListenerSlot() = std::move(listener); }

// Reached only after a source has been told to play: a start that was gated, throttled or left
// without a source is not reported.
void SoundManager::Started(WhichSound sound) {
    if (const auto& listener = StartListenerSlot()) listener(sound);
}

void SoundManager::Awake() {
    using Zelta::Game::Utils::DebugUtils;
    DebugUtils::MonitorAction(ZELTA_METHOD(Init), "SoundManager_");
    DebugUtils::MonitorAction(ZELTA_METHOD(InitRandomSounds), "SoundManager_");
}

engine::AudioSource& SoundManager::NewSource(const SoundItem& item) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    // Without this, filling the pools could itself make sound.
    source.SetPlayOnAwake(false);
    source.SetClip(item.sound);
    source.SetLoop(item.isLoop);
    source.SetVolume(item.volume);
    return source;
}

void SoundManager::Init() {
    for (const SoundItem& entry : Sounds) {
        // One group per sound: a second entry for a sound already configured is left out.
        if (_soundDict.count(entry.soundName)) {
            engine::Debug::LogWarning("SoundManager: a second entry for " + std::string(WhichSoundName(entry.soundName)) +
                                          " ('" + entry.name + "') is ignored",
                                      this);
            continue;
        }
        SoundItemGroup group;
        // An amount of 3 gives three copies, each with its own source. With 0 or less the loop
        // does not run and the group stays empty, which Play treats as nothing to play.
        for (int32_t i = 0; i < entry.soundAmount; ++i) {
            SoundItem copy = entry;
            engine::AudioSource& source = NewSource(copy);
            source.SetDopplerLevel(0.0f);
            copy.soundSrc = engine::Ref<engine::AudioSource>(source);
            group.soundItems.push_back(std::move(copy));
        }
        _soundDict.emplace(entry.soundName, std::move(group));
        // Filled with the same keys as the pools, so a sound missing here is one that is not
        // configured.
        _soundSeriesCor.emplace(entry.soundName, SeriesData{});
    }
}

void SoundManager::InitRandomSounds() {
    for (auto* list : {&talks, &attacks, &badLaughs, &bodySearches, &carStops, &maleNos, &sprays, &ughs, &punches, &screamsM,
                       &screamsF, &pains, &getHit})
        InitRandomSounds(*list);
}

void SoundManager::InitRandomSounds(std::vector<SoundItem>& sounds) {
    // One source per variant and no pool, so a variant cannot overlap itself.
    for (SoundItem& variant : sounds) variant.soundSrc = engine::Ref<engine::AudioSource>(NewSource(variant));
}

// A further variant list needs a case here, a line in ApplyConfiguration to fill it and a place in
// InitRandomSounds, without which its items get no source.
std::vector<SoundItem>* SoundManager::VariantList(WhichSound sound) {
    switch (sound) {
        case WhichSound::Talk: return &talks;
        case WhichSound::BadLaugh: return &badLaughs;
        case WhichSound::Attack: return &attacks;
        case WhichSound::BodySearch: return &bodySearches;
        case WhichSound::CarStop: return &carStops;
        case WhichSound::MaleNo: return &maleNos;
        case WhichSound::Spray: return &sprays;
        case WhichSound::Ugh: return &ughs;
        case WhichSound::Punches: return &punches;
        case WhichSound::FemaleScreamR: return &screamsF;
        case WhichSound::MaleScreamR: return &screamsM;
        case WhichSound::PainR: return &pains;
        case WhichSound::Shooter_Player_GetHit: return &getHit;
        default: return nullptr;
    }
}

const SoundManager::SoundItemGroup* SoundManager::Group(WhichSound whichSound) const {
    auto it = _soundDict.find(whichSound);
    return it == _soundDict.end() ? nullptr : &it->second;
}

// Asking can change the answer: the check may itself set the flag. Shut at 10.0 for 2.0 seconds
// with the routine gone, the throttle opens at the first check from 12.0 on; while the routine
// still runs, the stamps are not consulted.
bool SoundManager::ThrottleOpen(bool& flag, const engine::Coroutine& routine, double shutAt, double shutFor) {
    // The routine on this manager opens the throttle; if it has been ended with the manager's
    // object, the time stamp does, so a throttle never stays shut for good.
    if (!flag && !routine.IsRunning() && engine::Time::timeAsDouble() >= shutAt + shutFor) flag = true;
    return flag;
}

bool SoundManager::SeriesReady(WhichSound whichSound) {
    auto it = _soundSeriesCor.find(whichSound);
    if (it == _soundSeriesCor.end()) return false;
    SeriesData& series = it->second;
    return ThrottleOpen(series.isReadyForNext, series.cor, series.shutAt, series.shutFor);
}

bool SoundManager::RandomSeriesReady() { return ThrottleOpen(_isReadyForNext, _randomSeriesCor, _randomShutAt, _randomShutFor); }

void SoundManager::Play(WhichSound whichSound, float volume) {
    if (!SoundOpen()) return;
    auto it = _soundDict.find(whichSound);
    if (it == _soundDict.end()) return;
    SoundItemGroup& group = it->second;
    const auto size = static_cast<int32_t>(group.soundItems.size());
    if (size == 0) return;
    if (group.sira >= size) group.sira = 0;
    SoundItem& item = group.soundItems[static_cast<size_t>(group.sira)];
    if (engine::AudioSource* source = item.soundSrc.Get()) {
        // Exactly -1 stands for the configured volume. The volume is written on every play because
        // the source keeps the last one: after a play at 0.3, a default play goes back to the
        // item's own.
        source->SetVolume(volume == -1.0f ? item.volume : volume);
        source->Play();
        Started(whichSound);
    }
    // With three sources the cursor runs 0, 1, 2, 0. It moves on even if the source is gone, so
    // one lost source does not block the others.
    group.sira = (group.sira + 1) % size;
}

void SoundManager::PlaySeries(WhichSound whichSound, float duration, float volume) {
    // Play tests this as well, but without the test here a call with the sound off would still
    // shut the throttle.
    if (!SoundOpen()) return;
    auto it = _soundSeriesCor.find(whichSound);
    if (it == _soundSeriesCor.end()) return;
    SeriesData& series = it->second;
    if (!ThrottleOpen(series.isReadyForNext, series.cor, series.shutAt, series.shutFor)) return;
    Play(whichSound, volume);
    // The throttle is shut before the routine starts, so nothing the routine does can be
    // overwritten here.
    series.isReadyForNext = false;
    series.shutAt = engine::Time::timeAsDouble();
    series.shutFor = duration;
    // The timer fires later, when the manager may be gone, so the callback tests this reference
    // before using it.
    engine::Ref<SoundManager> self(this);
    std::function<void(WhichSound)> rearm = [self](WhichSound sound) {
        if (self) self->_soundSeriesCor[sound].isReadyForNext = true;
    };
    series.cor = StartCoroutine(ZeltaSDK::Timer::RunAfter<WhichSound>(duration, std::move(rearm), whichSound));
}

void SoundManager::Stop(WhichSound whichSound) {
    auto it = _soundDict.find(whichSound);
    if (it == _soundDict.end()) return;
    SoundItemGroup& group = it->second;
    if (group.sira >= static_cast<int32_t>(group.soundItems.size())) group.sira = 0;
    // Every source of the pool: with more than one, the cursor points at the next to play, not at
    // the one still sounding.
    for (SoundItem& item : group.soundItems)
        if (engine::AudioSource* source = item.soundSrc.Get()) source->Stop();
}

void SoundManager::PlayRandom(WhichSound sound) {
    if (auto* list = VariantList(sound)) PlayRandom(*list, sound);
}

void SoundManager::PlayRandom(std::vector<SoundItem>& sounds, WhichSound sound) {
    if (!SoundOpen() || sounds.empty()) return;
    // Relies on the upper bound being left out: four variants have the indices 0 to 3.
    SoundItem& variant = sounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(sounds.size())))];
    if (engine::AudioSource* source = variant.soundSrc.Get()) {
        source->SetVolume(variant.volume);
        // The same variant may be picked while it is still sounding; stopping it first makes it
        // start afresh.
        source->Stop();
        source->Play();
        Started(sound);
    }
}

void SoundManager::PlayRandomSeries(WhichSound sound, float duration) {
    if (auto* list = VariantList(sound)) PlayRandomSeries(*list, duration, sound);
}

void SoundManager::PlayRandomSeries(std::vector<SoundItem>& sounds, float duration, WhichSound sound) {
    // An empty list returns before the shared throttle shuts, so a sound without variants does not
    // hold back the others.
    if (!SoundOpen() || !RandomSeriesReady() || sounds.empty()) return;
    // Shut before the source is looked up, so the wait applies even when the picked variant has no
    // source left. As the flag is shared, a talk with a duration of 2 also holds back a series of
    // punches.
    _isReadyForNext = false;
    _randomShutAt = engine::Time::timeAsDouble();
    _randomShutFor = duration;
    SoundItem& variant = sounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(sounds.size())))];
    if (engine::AudioSource* source = variant.soundSrc.Get()) {
        // No volume is set here: NewSource gave the source the variant's own, and PlayRandom
        // writes the same value.
        source->Play();
        Started(sound);
    }
    engine::Ref<SoundManager> self(this);
    _randomSeriesCor = StartCoroutine(ZeltaSDK::Timer::RunAfter(duration, [self] {
        if (self) self->_isReadyForNext = true;
    }));
}

void SoundManager::StopRandom(WhichSound whichSound) {
    if (auto* list = VariantList(whichSound)) StopRandomInside(*list);
}

void SoundManager::StopRandomInside(std::vector<SoundItem>& sounds) {
    for (SoundItem& variant : sounds)
        if (engine::AudioSource* source = variant.soundSrc.Get()) source->Stop();
}

// Reaches the pools of configured sounds, not the variant lists. Play does not look at the mute,
// so muted sources still start and are reported.
void SoundManager::MuteAll() {
    for (auto& [sound, group] : _soundDict)
        for (SoundItem& item : group.soundItems)
            if (engine::AudioSource* source = item.soundSrc.Get()) source->SetMute(true);
}

void SoundManager::UnMuteAll() {
    for (auto& [sound, group] : _soundDict)
        for (SoundItem& item : group.soundItems)
            if (engine::AudioSource* source = item.soundSrc.Get()) source->SetMute(false);
}

// Takes no new level: it puts each pooled music source back to its configured volume, which undoes
// a volume passed to Play or PlaySeries. Plain sounds keep theirs.
void SoundManager::ChangeMusicVolume() {
    for (auto& [sound, group] : _soundDict)
        for (SoundItem& item : group.soundItems)
            if (item.soundType == SoundType::Music)
                if (engine::AudioSource* source = item.soundSrc.Get()) source->SetVolume(item.volume);
}

}  // namespace ZeltaSDK

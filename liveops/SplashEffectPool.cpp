/*
 * Plays the effects in rotation, moving each to the requested position and hiding it once its
 * lifetime has passed. The hide timers sit in a vector parallel to the effects, so a reused effect
 * can cancel its own.
 */
#include "liveops/SplashEffectPool.h"

#include "core/timers/Timer.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace IslandSpace {

void SplashEffectPool::PlayEffect(engine::Vector3 position) {
    if (_effectCors.size() != effects.size()) _effectCors.resize(effects.size());
    if (effects.empty()) return;
    if (_effectNumber < 0 || static_cast<size_t>(_effectNumber) >= effects.size()) _effectNumber = 0;
    const size_t n = static_cast<size_t>(_effectNumber);
    _effectNumber = static_cast<int32_t>((n + 1) % effects.size());
    engine::ParticleSystem* effect = effects[n].Get();
    if (!effect) return;
    // The timer of the previous play would otherwise switch the effect off in the middle of this
    // one.
    if (_effectCors[n]) StopCoroutine(_effectCors[n]);
    effect->transform().SetPosition(position);
    effect->gameObject().SetActive(true);
    effect->Play(true);
    engine::Ref<engine::ParticleSystem> ref(effect);
    // Leaves time for a particle emitted at the very end: duration 1 and start lifetime 0.5 give
    // 1.5 seconds.
    const float lifetime = effect->main().duration + effect->main().startLifetime;
    if (!gameObject().activeInHierarchy()) return;
    _effectCors[n] = StartCoroutine(ZeltaSDK::Timer::RunAfter(lifetime, [ref] {
        if (auto* e = ref.Get()) e->gameObject().SetActive(false);
    }));
}

}  // namespace IslandSpace

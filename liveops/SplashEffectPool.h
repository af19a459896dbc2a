#pragma once
// A few splash effects played in turn where badges land on a building.
#include <vector>

#include "core/runtime/Singleton.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"

namespace IslandSpace {

class SplashEffectPool : public Singleton<SplashEffectPool> {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> effects;
    std::vector<engine::Coroutine> _effectCors;
    int32_t _effectNumber = 0;

    void PlayEffect(engine::Vector3 position);
};

}  // namespace IslandSpace

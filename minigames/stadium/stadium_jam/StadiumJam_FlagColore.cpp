/*
 * Swaps the renderer's shared material for one of the first two entries of colors, picked at
 * random.
 */
#include "minigames/stadium/stadium_jam/StadiumJam_FlagColore.h"

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"

void StadiumJam_FlagColore::Start() {
    // Yields 0 or 1, as the upper bound is excluded; drawn before the checks, so a draw is spent
    // either way.
    const int32_t k = engine::Random::Range(0, 2);
    engine::Renderer* target = renderer.Get();
    if (!target || colors.size() < 2) {
        engine::Debug::LogWarning("StadiumJam_FlagColore: needs a renderer and two colours; the flag keeps its own");
        return;
    }
    target->SetSharedMaterial(colors[static_cast<size_t>(k)]);
}

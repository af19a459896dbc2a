/*
 * Puts one grey amount into a shared property block and hands it to each renderer that still
 * exists.
 */
#include "minigames/chase/rescue/EnemySkinArranger.h"

#include "engine/render/SkinnedMeshRenderer.h"

namespace Rescue {

void EnemySkinArranger::SetGrey(float amount) {
    mpb.SetFloat(greyScaleSliderID, amount);
    for (const auto& ref : meshRenderers)
        if (engine::SkinnedMeshRenderer* renderer = ref.Get()) renderer->SetPropertyBlock(mpb);
}

}  // namespace Rescue

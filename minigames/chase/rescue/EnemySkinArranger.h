#pragma once
// A bot's skin colour: grey when it dies, full colour again at its next spawn. The bot's shader
// blends to greyscale by "_GreyScaleSlider".
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace Rescue {

class EnemySkinArranger : public engine::Behaviour {
public:
    static constexpr const char* greyScaleSliderID = "_GreyScaleSlider";

    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> meshRenderers;

    void SkinToNormal() { SetGrey(0.0f); }
    void SkinToGrey() { SetGrey(1.0f); }

private:
    engine::MaterialPropertyBlock mpb;

    void SetGrey(float amount);
};

}  // namespace Rescue

#pragma once
// Paints a flag in random colours each time it is shown: each of its first two material slots gets
// its own draw from the palette, through property blocks so the shared materials stay untouched.
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

class FlagAutoHandle : public engine::Behaviour {
public:
    // Editor-set. Without a renderer, the one of the first child is used.
    engine::Ref<engine::Renderer> flagRenderer;
    std::vector<engine::Color> colors;

    void OnEnable() override;

private:
    engine::MaterialPropertyBlock propertyBlock_;
};

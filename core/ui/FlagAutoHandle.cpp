/*
 * Each enable resolves the renderer, checks the palette, and then draws a colour per slot. The
 * draws are independent, so both slots can get the same colour.
 */
#include "core/ui/FlagAutoHandle.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"

namespace {
constexpr int kPaintedSlots = 2;
constexpr const char* kBaseColor = "_BaseColor";
}  // namespace

void FlagAutoHandle::OnEnable() {
    // The renderer found is kept in the field, so later enables skip the lookup.
    if (!flagRenderer && gameObject().childCount() > 0)
        flagRenderer = gameObject().GetChild(0)->GetComponent<engine::Renderer>();
    auto* renderer = flagRenderer.Get();
    if (!renderer) {
        engine::Debug::LogWarning("[FlagAutoHandle] no renderer on " + gameObject().name, this);
        return;
    }
    if (colors.empty()) {
        engine::Debug::LogWarning("[FlagAutoHandle] no colours on " + gameObject().name, this);
        return;
    }
    // A renderer with a single material gets only slot 0 painted.
    const int slots = std::min(kPaintedSlots, static_cast<int>(renderer->sharedMaterials().size()));
    for (int slot = 0; slot < slots; ++slot) {
        const auto pick = engine::Random::Range(0, static_cast<int32_t>(colors.size()));
        // The one block is reused, each pick replacing the last before it is applied.
        propertyBlock_.SetColor(kBaseColor, colors[static_cast<size_t>(pick)]);
        renderer->SetPropertyBlock(propertyBlock_, slot);
    }
}

#pragma once
// The main menu's level roadmap. For now what the level flow calls; the view itself comes with the
// progression features.
#include <cstdint>

#include "core/runtime/Singleton.h"

namespace Zelta::Game::Component::Roadmap {

class RoadmapView : public Singleton<RoadmapView> {
public:
    // Rebuilds the bubble map at the next set-ups (after a new level order).
    void ResetBubble();
    // Marks the bubble of level `index` seen; `state` is not read.
    void WriteLevelTypeBubbles(int32_t index, bool state);
};

}  // namespace Zelta::Game::Component::Roadmap

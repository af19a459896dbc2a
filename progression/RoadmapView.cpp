#include "progression/RoadmapView.h"

namespace Zelta::Game::Component::Roadmap {

void RoadmapView::ResetBubble() {}

void RoadmapView::WriteLevelTypeBubbles(int32_t, bool) {}

}  // namespace Zelta::Game::Component::Roadmap

#pragma once
// The roadmap's service: it has no members.

namespace Zelta::Game::Component::Roadmap {

class RoadmapService {};

}  // namespace Zelta::Game::Component::Roadmap

#pragma once
// The bus-escape scene "bus_escape": the level root with its top-down camera, the car and
// passenger pools with their templates and colour materials, one board per level (edges, road,
// four bays, a line of 20 slots, the first board's four tutorial hints) and the overlay.
namespace engine {
class Scene;
}

namespace BusEscapeScene {

inline constexpr const char* kSceneName = "bus_escape";

void Build(engine::Scene& scene);
void Register();

}  // namespace BusEscapeScene

#pragma once
// One per sub-level: owns its path finder and turns a tap on the floor into a walk of the selected
// fan. Taps stop at the sub-level's result and start again at its next build.
#include <cstdint>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/stadium/grid/Halvo_Pathfinding.h"

namespace engine {
class Camera;
}
class CharMovements;
class SelectiveManager;

struct StadiumJamGridSize {
    int32_t x = 0;
    int32_t y = 0;
};

class StadiumJamMovementManager : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> detectionCamera;
    StadiumJamGridSize gridSize;
    engine::Vector3 originPosition{0, 0, 0};
    std::unique_ptr<Halvo_Pathfinding> pathFinding;
    engine::Ref<SelectiveManager> selectiveManager;
    bool canMove = true;
    engine::Ref<CharMovements> characterPathfinding;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Init();
    void Win(float score) { canMove = false; }
    void Loss() { canMove = false; }
    void Reset() { pathFinding.reset(); }
    Halvo_Pathfinding* PathFinding() const { return pathFinding.get(); }

    // The cell under a world point (outside the grid too), and the walkability of a cell; a cell
    // outside the grid or without a path finder is skipped.
    void CellOf(engine::Vector3 world, int32_t& x, int32_t& y) const;
    void SetWalkable(engine::Vector3 world, bool walkable);
    bool IsWalkable(int32_t x, int32_t y) const;
    // The centre of cell (x, y) on the floor.
    engine::Vector3 CellCenter(int32_t x, int32_t y) const;
    // The tap test on the given ground point (what a press this frame runs).
    void TapAt(engine::Vector3 point);
};

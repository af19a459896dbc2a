/*
 * Turns a press on the floor into a walk order for the selected fan and answers questions about
 * the sub-level's grid. Update takes the press to a ground point, TapAt checks whether a walk may
 * start, and the fan's SetTargetPosition receives the point. Init has to run before taps or
 * SetWalkable have any effect, as both need the path finder. The success and fail events clear
 * canMove, and the next Init sets it again.
 */
#include "minigames/stadium/stadium_jam/StadiumJamMovementManager.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "minigames/stadium/grid/Halvo_Helpers.h"
#include "minigames/stadium/stadium_jam/CharMovements.h"
#include "minigames/stadium/stadium_jam/SelectiveManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamEventManager.h"

void StadiumJamMovementManager::OnEnable() {
    engine::Ref<StadiumJamMovementManager> self(this);
    StadiumJamEventManager::OnSucces.Add(this, [self](float score) {
        if (auto* s = self.Get()) s->Win(score);
    });
    StadiumJamEventManager::OnFail.Add(this, [self] {
        if (auto* s = self.Get()) s->Loss();
    });
}

void StadiumJamMovementManager::OnDisable() {
    StadiumJamEventManager::OnSucces.Remove(this);
    StadiumJamEventManager::OnFail.Remove(this);
}

// Replaces the path finder and its nodes, so walkability set earlier is lost and has to be set
// again after this call.
void StadiumJamMovementManager::Init() {
    pathFinding = std::make_unique<Halvo_Pathfinding>(gridSize.x, gridSize.y, originPosition);
    canMove = true;
}

void StadiumJamMovementManager::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    TapAt(Halvo_Helpers::GetMouseWorldPosition(detectionCamera.Get()));
}

// A tap is ignored while the selected fan is still walking, after a result, or while
// isConfirmOverlapChar is set on the selection.
void StadiumJamMovementManager::TapAt(engine::Vector3 point) {
    SelectiveManager* selection = selectiveManager.Get();
    if (!selection || !pathFinding) return;
    CharMovements* fan = selection->SelectedCharMovements();
    if (!fan || fan->IsMoving() || !canMove || selection->isConfirmOverlapChar) return;
    characterPathfinding = fan;
    int32_t tapX, tapY, fanX, fanY;
    CellOf(point, tapX, tapY);
    CellOf(fan->GetPosition(), fanX, fanY);
    // Nodes are compared by address, so equal pointers mean that the tap fell on the cell the fan
    // already stands in, and no walk is ordered.
    const Halvo_PathNode* tapped = pathFinding->GetNode(tapX, tapY);
    const Halvo_PathNode* own = pathFinding->GetNode(fanX, fanY);
    // Outside the grid there is no node, so such a tap always differs from the fan's own cell.
    if (own != tapped || !tapped) fan->SetTargetPosition(point);
}

void StadiumJamMovementManager::CellOf(engine::Vector3 world, int32_t& x, int32_t& y) const {
    if (pathFinding) {
        pathFinding->GetGrid()->GetXY(world, x, y);
        return;
    }
    // Without a path finder the cell is worked out here. The floor matters left of or below the
    // origin: a quotient of -0.25 must give cell -1, where a bare cast would give 0 and place the
    // point inside the grid. The grid's y runs along world z.
    x = static_cast<int32_t>(std::floor((world.x - originPosition.x) / Halvo_Pathfinding::CELL_SIZE));
    y = static_cast<int32_t>(std::floor((world.z - originPosition.z) / Halvo_Pathfinding::CELL_SIZE));
}

// A point outside the grid has no node, so the call then changes nothing.
void StadiumJamMovementManager::SetWalkable(engine::Vector3 world, bool walkable) {
    if (!pathFinding) return;
    int32_t x, y;
    CellOf(world, x, y);
    if (Halvo_PathNode* node = pathFinding->GetNode(x, y)) node->SetIsWalkable(walkable);
}

// Cells outside the grid count as not walkable, and so does every cell before Init.
bool StadiumJamMovementManager::IsWalkable(int32_t x, int32_t y) const {
    const Halvo_PathNode* node = pathFinding ? pathFinding->GetNode(x, y) : nullptr;
    return node && node->isWalkable;
}

// Cells are 2 units wide and the centre lies 1 unit in: with an origin x of -4, column 1 is
// centred at -4 + 2 + 1 = -1.
engine::Vector3 StadiumJamMovementManager::CellCenter(int32_t x, int32_t y) const {
    return {originPosition.x + 2.0f * x + 1.0f, originPosition.y, originPosition.z + 2.0f * y + 1.0f};
}

/*
 * Records the states of a path search and plays them back later on a set of node objects. Setup
 * makes one object per cell and has to run before the snapshots are taken, since each snapshot
 * looks its objects up at that moment. TakeSnapshot and TakeSnapshotFinalPath queue closures
 * holding copied costs and colours, and ShowNextSnapshot takes them from the front in the order
 * they were taken. ResetGrid drops the queue together with the objects it refers to.
 */
#include "minigames/stadium/grid/devtools/Halvo_PathfindingDebugStepVisual.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "minigames/stadium/grid/Halvo_Helpers.h"

namespace {

// Compares addresses, so the list must hold the grid's own nodes and not copies of them; a null
// node is never found.
bool Contains(const Halvo_PathfindingDebugStepVisual::NodeList& list, const Halvo_PathNode* node) {
    return node && std::find(list.begin(), list.end(), node) != list.end();
}

}  // namespace

void Halvo_PathfindingDebugStepVisual::Awake() {
    // The component that woke last is the one reached through Instance.
    Instance = engine::Ref<Halvo_PathfindingDebugStepVisual>(this);
    visualNodeList.clear();
    gridSnapshotActionList.clear();
}

void Halvo_PathfindingDebugStepVisual::Update() {
    if (engine::Input::GetKeyDown("space")) ShowNextSnapshot();
    if (engine::Input::GetKeyDown("p")) autoShowSnapshots = true;
    if (!autoShowSnapshots) return;
    autoShowSnapshotsTimer -= engine::Time::deltaTime();
    if (autoShowSnapshotsTimer <= 0.0f) {
        // Adding the interval, not setting it, carries the remainder over: a timer at 0.01 and a
        // frame of 0.03 give -0.02, then 0.03 to wait. After a long frame the timer stays negative
        // and the following frames show one snapshot each until it has caught up.
        autoShowSnapshotsTimer += 0.05f;
        ShowNextSnapshot();
        if (gridSnapshotActionList.empty()) autoShowSnapshots = false;
    }
}

void Halvo_PathfindingDebugStepVisual::Setup(const Halvo_Grid<Halvo_PathNode>& grid, engine::Transform* parentTransform) {
    const int32_t width = grid.GetWidth();
    const int32_t height = grid.GetHeight();
    // Replaces the whole lookup table with empty refs, which the loop fills.
    visualNodeArray.assign(width, std::vector<engine::Ref<engine::Transform>>(height));
    // Set before the loop because CreateVisualNode reads it for each node.
    parent = engine::Ref<engine::Transform>(parentTransform);
    const float half = grid.GetCellSize() * 0.5f;
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t y = 0; y < height; ++y) {
            // The grid position is the cell's corner; half a cell on x and z moves the node to the
            // middle, so a cell size of 2 adds (1, 0, 1).
            engine::Transform& node = CreateVisualNode(grid.GetWorldPosition(x, y) + engine::Vector3(half, 0.0f, half));
            visualNodeArray[x][y] = engine::Ref<engine::Transform>(&node);
            visualNodeList.emplace_back(&node);
        }
    }
    HideNodeVisuals();
}

engine::Transform& Halvo_PathfindingDebugStepVisual::CreateVisualNode(engine::Vector3 position) {
    auto& go = engine::GameObject::Create("pfPathfindingDebugStepVisualNode(Clone)");
    if (auto* p = parent.Get()) go.transform().SetParent(p, true);
    if (pfPathfindingDebugStepVisualNode) pfPathfindingDebugStepVisualNode(go);
    // Placed after the parent and the template have been applied, so neither can shift the final
    // world position. The quarter turn about x lays the node flat on the x-z plane.
    go.transform().SetPositionAndRotation(position, engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    ++temp;
    createdVisuals.emplace_back(&go.transform());
    return go.transform();
}

engine::Ref<engine::Transform> Halvo_PathfindingDebugStepVisual::VisualNode(int32_t x, int32_t y) const {
    // The x test comes before visualNodeArray[x] is read, and negatives are ruled out before the
    // casts. An outside cell gives an empty ref, which the snapshot steps skip.
    if (x < 0 || static_cast<size_t>(x) >= visualNodeArray.size() || y < 0 ||
        static_cast<size_t>(y) >= visualNodeArray[x].size())
        return {};
    return visualNodeArray[x][y];
}

template <class Colour>
void Halvo_PathfindingDebugStepVisual::PushSnapshot(const Halvo_Grid<Halvo_PathNode>& grid, Colour colour) {
    // A 10 x 10 grid makes 102 steps: the empty one from the constructor, the hiding step and one
    // per cell.
    GridSnapshotAction snapshot;
    engine::Ref<Halvo_PathfindingDebugStepVisual> self(this);
    snapshot.AddAction([self] {
        if (auto* visual = self.Get()) visual->HideNodeVisuals();
    });
    for (int32_t x = 0; x < grid.GetWidth(); ++x) {
        for (int32_t y = 0; y < grid.GetHeight(); ++y) {
            const auto node = grid.GetGridObject(x, y);
            // The costs are copied now because the search goes on changing the nodes before the
            // snapshot is shown. A missing node shows zeros.
            const int32_t gCost = node ? node->gCost : 0;
            const int32_t hCost = node ? node->hCost : 0;
            const int32_t fCost = node ? node->fCost : 0;
            const engine::Ref<engine::Transform> visualNode = VisualNode(x, y);
            // `colour` runs now, while the node and the search lists are valid; what it returns
            // runs at replay and so must own all it needs.
            auto paint = colour(node.get());
            snapshot.AddAction([self, visualNode, gCost, hCost, fCost, paint] {
                // The component or the node object may have been destroyed between recording and
                // replay, in which case the step does nothing.
                auto* visual = self.Get();
                auto* nodeTransform = visualNode.Get();
                if (!visual || !nodeTransform) return;
                visual->SetupVisualNode(*nodeTransform, gCost, hCost, fCost);
                paint(*visual, *nodeTransform);
            });
        }
    }
    gridSnapshotActionList.push_back(std::move(snapshot));
}

void Halvo_PathfindingDebugStepVisual::TakeSnapshot(const Halvo_Grid<Halvo_PathNode>& grid,
                                                    const Halvo_PathNode* current, const NodeList& openList,
                                                    const NodeList& closedList) {
    PushSnapshot(grid, [&](const Halvo_PathNode* node) {
        // Membership is settled here and captured as plain flags, so the replayed step never
        // touches the caller's lists.
        const bool isCurrent = node && node == current;
        const bool isInOpenList = Contains(openList, node);
        const bool isInClosedList = Contains(closedList, node);
        return [isCurrent, isInOpenList, isInClosedList](Halvo_PathfindingDebugStepVisual& visual,
                                                          engine::Transform& nodeTransform) {
            engine::Color color = Halvo_Helpers::GetColorFromString("636363");
            // Later tests overwrite earlier ones: a node that is both closed and current ends up
            // green, and one in both lists ends up blue.
            if (isInClosedList) color = engine::Color(1.0f, 0.0f, 0.0f);
            if (isInOpenList) color = Halvo_Helpers::GetColorFromString("009AFF");
            if (isCurrent) color = engine::Color(0.0f, 1.0f, 0.0f);
            color.a = visual.isTest ? 1.0f : 0.0f;
            engine::GameObject* sprite = nodeTransform.gameObject().Find("sprite");
            auto* renderer = sprite ? sprite->GetComponent<engine::SpriteRenderer>() : nullptr;
            if (renderer)
                renderer->SetColor(color);
            else
                engine::Debug::LogWarning("Halvo_PathfindingDebugStepVisual: a node has no \"sprite\" to colour");
        };
    });
}

void Halvo_PathfindingDebugStepVisual::TakeSnapshotFinalPath(const Halvo_Grid<Halvo_PathNode>& grid,
                                                             const NodeList&) {
    // The final path's steps leave the nodes' colours as they are.
    PushSnapshot(grid, [](const Halvo_PathNode*) {
        return [](Halvo_PathfindingDebugStepVisual&, engine::Transform&) {};
    });
}

void Halvo_PathfindingDebugStepVisual::ShowNextSnapshot() {
    if (gridSnapshotActionList.empty()) return;
    // The snapshot is moved out and popped before it runs, so a step that changes the queue cannot
    // destroy the snapshot being run.
    GridSnapshotAction snapshot = std::move(gridSnapshotActionList.front());
    gridSnapshotActionList.pop_front();
    snapshot.TriggerAction();
}

void Halvo_PathfindingDebugStepVisual::ResetGrid() {
    if (auto* p = parent.Get()) {
        // Every child but the last one.
        std::vector<engine::GameObject*> doomed;
        // The children are gathered first, so destroying them cannot disturb the walk by index. A
        // parent with no children or just one gives no pass.
        for (size_t i = 0; i + 1 < p->childCount(); ++i) doomed.push_back(&p->GetChild(i)->gameObject());
        for (auto* child : doomed) engine::Object::Destroy(child);
    }
    createdVisuals.clear();
    visualNodeList.clear();
    gridSnapshotActionList.clear();
    visualNodeArray.clear();
}

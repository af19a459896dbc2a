#pragma once
// Replays the states of a path search cell by cell: each snapshot colours one node per cell (grey, red
// when closed, blue when open, green for the current node). Space shows the next snapshot; P plays the
// rest, one every 0.05 s.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "minigames/stadium/grid/Halvo_Grid.h"
#include "minigames/stadium/grid/Halvo_PathNode.h"

class Halvo_PathfindingDebugStepVisual : public engine::Behaviour {
public:
    // One snapshot: its steps run in order.
    class GridSnapshotAction {
    public:
        GridSnapshotAction() { action.push_back([] {}); }
        void AddAction(std::function<void()> step) { action.push_back(std::move(step)); }
        void TriggerAction() const {
            for (const auto& step : action)
                if (step) step();
        }
        std::vector<std::function<void()>> action;
    };
    using NodeList = std::vector<const Halvo_PathNode*>;
    // Fills a fresh node object (a child "sprite" with a sprite renderer); it stands in for the template.
    using NodeTemplate = std::function<void(engine::GameObject& node)>;

    static inline engine::Ref<Halvo_PathfindingDebugStepVisual> Instance;

    bool isTest = false;
    NodeTemplate pfPathfindingDebugStepVisualNode;
    std::vector<engine::Ref<engine::Transform>> visualNodeList;
    std::deque<GridSnapshotAction> gridSnapshotActionList;
    bool autoShowSnapshots = false;
    float autoShowSnapshotsTimer = 0.0f;
    // width x height, indexed [x][y].
    std::vector<std::vector<engine::Ref<engine::Transform>>> visualNodeArray;
    int32_t temp = 0;
    std::vector<engine::Ref<engine::Transform>> createdVisuals;
    engine::Ref<engine::Transform> parent;

    void Awake() override;
    void Update() override;

    void Setup(const Halvo_Grid<Halvo_PathNode>& grid, engine::Transform* parentTransform);
    void TakeSnapshot(const Halvo_Grid<Halvo_PathNode>& grid, const Halvo_PathNode* current, const NodeList& openList,
                      const NodeList& closedList);
    // Its steps set each node's costs but colour nothing.
    void TakeSnapshotFinalPath(const Halvo_Grid<Halvo_PathNode>& grid, const NodeList& path);
    void ShowNextSnapshot();
    void ClearSnapshots() { gridSnapshotActionList.clear(); }
    void ResetGrid();
    engine::Transform& CreateVisualNode(engine::Vector3 position);
    void HideNodeVisuals() {}
    void SetupVisualNode(engine::Transform&, int32_t, int32_t, int32_t) {}

private:
    engine::Ref<engine::Transform> VisualNode(int32_t x, int32_t y) const;
    // A snapshot that first hides the node visuals, then for each cell sets its visual node's costs and
    // runs `colour` (node, visual node) on it; pushed to the snapshot list.
    template <class Colour>
    void PushSnapshot(const Halvo_Grid<Halvo_PathNode>& grid, Colour colour);
};

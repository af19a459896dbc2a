#pragma once
// The common part of the components that draw a grid as a mesh of quads: each makes its own mesh and
// gives it to the object's mesh filter; a change of the drawn grid only marks the mesh due, and a due
// mesh is rebuilt once a frame after every LateUpdate, so any number of changes cost one rebuild.
#include <memory>
#include <optional>

#include "engine/log/Log.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/PlayerLoop.h"
#include "minigames/stadium/grid/Halvo_Grid.h"

template <class TGridObject>
class Halvo_GridMeshVisual : public engine::Behaviour {
public:
    using Grid = Halvo_Grid<TGridObject>;
    using ListenerId = typename engine::Event<Grid&, typename Grid::OnGridValueChangedEventArgs>::ListenerId;

    std::shared_ptr<Grid> grid;
    std::shared_ptr<engine::Mesh> mesh;
    bool updateMesh = false;

    void Awake() override {
        MakeMesh(GetComponent<engine::MeshFilter>());
        ScheduleRebuilds();
    }

    // Draws `newGrid` at once and follows its changes.
    void SetGrid(std::shared_ptr<Grid> newGrid) {
        grid = std::move(newGrid);
        if (!grid) {
            engine::Debug::LogError(name + ": no grid to draw", this);
            return;
        }
        Rebuild();
        engine::Ref<Halvo_GridMeshVisual> self(this);
        listener = grid->OnGridValueChanged.AddListener([self](Grid& sender, typename Grid::OnGridValueChangedEventArgs e) {
            if (auto* visual = self.Get()) visual->Grid_OnGridValueChanged(sender, e);
        });
    }

    void Grid_OnGridValueChanged(Grid&, typename Grid::OnGridValueChangedEventArgs) { updateMesh = true; }

    // How many times the mesh was built, for the developer's own checks.
    int rebuildCount() const { return rebuilds; }

protected:
    virtual void BuildMesh() = 0;

    void MakeMesh(engine::MeshFilter* meshFilter) {
        if (mesh) return;
        mesh = std::make_shared<engine::Mesh>();
        if (meshFilter)
            meshFilter->SetMesh(mesh);
        else
            engine::Debug::LogWarning(name + ": no mesh filter; the grid is drawn into a mesh nothing shows", this);
    }
    void Rebuild() {
        if (!grid || !mesh) return;
        ++rebuilds;
        BuildMesh();
    }
    void Unsubscribe() {
        if (grid && listener) grid->OnGridValueChanged.RemoveListener(*listener);
        listener.reset();
    }

private:
    void ScheduleRebuilds() {
        if (scheduled) return;
        scheduled = true;
        engine::Ref<Halvo_GridMeshVisual> self(this);
        engine::Runtime::Current().Loop().Add(engine::PlayerLoopTiming::LateUpdate, [self] {
            auto* visual = self.Get();
            if (!visual) return false;
            if (visual->updateMesh && visual->isActiveAndEnabled()) {
                visual->updateMesh = false;
                visual->Rebuild();
            }
            return true;
        });
    }

    std::optional<ListenerId> listener;
    bool scheduled = false;
    int rebuilds = 0;
};

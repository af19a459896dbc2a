// The development visuals: one mesh rebuild a frame after every LateUpdate however many cells change,
// the quads they draw, the search replay's colours, and the grid bench's pointer and keys.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/World.h"
#include "minigames/stadium/grid/Halvo_Grid.h"
#include "minigames/stadium/grid/Halvo_Helpers.h"
#include "minigames/stadium/grid/Halvo_Pathfinding.h"
#include "minigames/stadium/grid/HeatMapGridObject.h"
#include "minigames/stadium/grid/devtools/Halvo_HeatMapBoolVisual.h"
#include "minigames/stadium/grid/devtools/Halvo_HeatMapGenericVisual.h"
#include "minigames/stadium/grid/devtools/Halvo_HeatMapVisual.h"
#include "minigames/stadium/grid/devtools/Halvo_PathfindingDebugStepVisual.h"
#include "minigames/stadium/grid/devtools/Halvo_PathfindingVisual.h"
#include "minigames/stadium/grid/devtools/TestHalvoGrid.h"

namespace {

using engine::Vector2;
using engine::Vector3;

std::shared_ptr<Halvo_Grid<HeatMapGridObject>> HeatGrid(int w, int h, Vector3 origin = Vector3::zero) {
    return std::make_shared<Halvo_Grid<HeatMapGridObject>>(w, h, 1.0f, origin, [](Halvo_Grid<HeatMapGridObject>& g, int x, int y) {
        return std::make_shared<HeatMapGridObject>(&g, x, y);
    });
}

// Changes cells from its own LateUpdate, which runs after the visual's object was made.
class LateWriter : public engine::Behaviour {
public:
    std::shared_ptr<Halvo_Grid<HeatMapGridObject>> grid;
    bool write = false;
    void LateUpdate() override {
        if (!write) return;
        write = false;
        grid->GetGridObject(0, 0)->AddValue(10);
        grid->GetGridObject(1, 0)->AddValue(10);
    }
};

class Halvo_GridVisualsTest : public ::testing::Test {
protected:
    template <class Visual>
    Visual& Make(const char* name) {
        auto& go = world.CreateObject(name);
        go.AddComponent<engine::MeshFilter>();
        return go.AddComponent<Visual>();
    }
    engine::testing::World world;
};

TEST_F(Halvo_GridVisualsTest, ManyChangesInAFrameCostOneRebuildAfterEveryLateUpdate) {
    auto& visual = Make<Halvo_HeatMapGenericVisual>("Heat");
    auto grid = HeatGrid(3, 2);
    visual.SetGrid(grid);
    EXPECT_EQ(visual.rebuildCount(), 1);  // at once
    EXPECT_EQ(visual.GetComponent<engine::MeshFilter>()->sharedMesh(), visual.mesh);
    EXPECT_EQ(visual.mesh->vertexCount(), 24);

    for (int i = 0; i < 10; ++i) grid->GetGridObject(i % 3, i % 2)->AddValue(5);
    EXPECT_EQ(visual.rebuildCount(), 1);  // marked only
    world.Step();
    EXPECT_EQ(visual.rebuildCount(), 2);
    world.Step(3);
    EXPECT_EQ(visual.rebuildCount(), 2);  // nothing changed since

    auto& writer = world.CreateObject("Writer").AddComponent<LateWriter>();
    writer.grid = grid;
    world.Step();
    writer.write = true;
    world.Step();
    EXPECT_EQ(visual.rebuildCount(), 3);  // the LateUpdate's changes land in the same frame
    // Cell (0, 0) is quad 0; (1, 0) is quad 1 * height + 0 = 2. Their uvs carry value / 100.
    const auto& uv = visual.mesh->uv();
    EXPECT_FLOAT_EQ(uv[0].x, grid->GetGridObject(0, 0)->GetValueNormalized());
    EXPECT_FLOAT_EQ(uv[8].x, grid->GetGridObject(1, 0)->GetValueNormalized());
    EXPECT_EQ(uv[0].y, 0.0f);
    // Quads sit at the cell centres, of the cell's size.
    EXPECT_EQ(visual.mesh->vertices()[8], Vector3(2, 0, 0));   // cell (1, 0) centre (1.5, 0, 0.5) + (0.5, 0, -0.5)
    EXPECT_EQ(visual.mesh->vertices()[10], Vector3(1, 0, 1));
}

TEST_F(Halvo_GridVisualsTest, IntAndBoolHeatMapsMapTheirValuesOntoTheGradient) {
    auto& ints = Make<Halvo_HeatMapVisual>("Ints");
    auto intGrid = std::make_shared<Halvo_Grid<int32_t>>(4, 1, 2.0f, Vector3::zero, nullptr);
    intGrid->SetValue(0, 0, -20);
    intGrid->SetValue(1, 0, 50);
    intGrid->SetValue(2, 0, 100);
    intGrid->SetValue(3, 0, 250);
    ints.SetGrid(intGrid);
    std::vector<float> us;
    for (int q = 0; q < 4; ++q) us.push_back(ints.mesh->uv()[4 * q].x);
    EXPECT_EQ(us, (std::vector<float>{0.0f, 0.5f, 1.0f, 1.0f}));

    auto& boolGo = world.CreateObject("Bools");
    auto& filter = boolGo.AddComponent<engine::MeshFilter>();
    auto bools = std::make_shared<Halvo_Grid<bool>>(2, 1, 1.0f, Vector3::zero, nullptr);
    bools->SetValue(1, 0, true);
    auto& boolVisual = boolGo.AddComponent<Halvo_HeatMapBoolVisual>(bools, filter);
    EXPECT_EQ(filter.sharedMesh(), boolVisual.mesh);  // the mesh it drew is the one shown
    EXPECT_EQ(boolVisual.mesh->uv()[0].x, 0.0f);
    EXPECT_EQ(boolVisual.mesh->uv()[4].x, 1.0f);
    bools->SetValue(0, 0, true);
    world.Step();
    EXPECT_EQ(boolVisual.mesh->uv()[0].x, 1.0f);
}

TEST_F(Halvo_GridVisualsTest, ThePathfindingVisualRaisesUnwalkableCellsAndLetsGoOfItsGrid) {
    Halvo_Pathfinding finder(2, 2, Vector3(0, 1, 0));
    auto& visual = Make<Halvo_PathfindingVisual>("Walls");
    visual.SetGrid(finder.GetGrid());
    finder.GetNode(1, 0)->SetIsWalkable(false);
    world.Step();
    const auto& vertices = visual.mesh->vertices();
    ASSERT_EQ(vertices.size(), 16u);
    // Cell (1, 0) is quad 2: a 2-unit quad centred at (3, 2, 1), its corners one cell size above the origin.
    EXPECT_EQ(vertices[8], Vector3(4, 3, 0));
    EXPECT_EQ(vertices[10], Vector3(2, 3, 2));
    // A walkable cell: a quad of size zero at its corner.
    EXPECT_EQ(vertices[12], Vector3(2, 1, 2));
    EXPECT_EQ(vertices[15], Vector3(2, 1, 2));
    visual.ResetGrid();
    EXPECT_EQ(visual.mesh->vertexCount(), 0);

    engine::Object::Destroy(&visual.gameObject());
    world.Step();
    EXPECT_EQ(finder.GetGrid()->OnGridValueChanged.ListenerCount(), 0u);
    finder.GetNode(0, 0)->SetIsWalkable(false);  // nothing left to hear it
    world.Step();
}

TEST_F(Halvo_GridVisualsTest, TheSearchReplayColoursEachCellByItsState) {
    auto& visual = world.CreateObject("Steps").AddComponent<Halvo_PathfindingDebugStepVisual>();
    EXPECT_EQ(Halvo_PathfindingDebugStepVisual::Instance.Get(), &visual);
    visual.isTest = true;
    visual.pfPathfindingDebugStepVisualNode = [](engine::GameObject& node) {
        node.CreateChild("sprite").AddComponent<engine::SpriteRenderer>();
    };
    auto& holder = world.CreateObject("Nodes");
    Halvo_Pathfinding finder(2, 2, Vector3::zero);
    visual.Setup(*finder.GetGrid(), &holder.transform());
    ASSERT_EQ(visual.temp, 4);
    ASSERT_EQ(holder.transform().childCount(), 4u);
    EXPECT_EQ(visual.visualNodeArray[1][0]->position(), Vector3(3, 0, 1));

    auto colour = [&](int x, int y) {
        return visual.visualNodeArray[x][y]->gameObject().Find("sprite")->GetComponent<engine::SpriteRenderer>()->color();
    };
    const Halvo_PathNode* a = finder.GetNode(0, 0);
    const Halvo_PathNode* b = finder.GetNode(1, 0);
    const Halvo_PathNode* c = finder.GetNode(0, 1);
    // Current over open over closed; the fourth cell grey.
    visual.TakeSnapshot(*finder.GetGrid(), a, {a, b}, {a, b, c});
    visual.TakeSnapshot(*finder.GetGrid(), nullptr, {}, {});
    visual.TakeSnapshotFinalPath(*finder.GetGrid(), {a, b});
    visual.ShowNextSnapshot();
    const engine::Color grey = Halvo_Helpers::GetColorFromString("636363");
    const engine::Color blue = Halvo_Helpers::GetColorFromString("009AFF");
    EXPECT_EQ(colour(0, 0), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(colour(1, 0), blue);
    EXPECT_EQ(colour(0, 1), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(colour(1, 1), grey);

    // P plays the rest, one every 0.05 s; out of snapshots it stops. Off the test, colours are transparent.
    visual.isTest = false;
    engine::Input::TapKey("p");
    world.Step(2);
    EXPECT_EQ(visual.gridSnapshotActionList.size(), 1u);  // one at once, the next 0.05 s later
    world.StepSeconds(0.1);
    EXPECT_TRUE(visual.gridSnapshotActionList.empty());
    EXPECT_FALSE(visual.autoShowSnapshots);
    EXPECT_EQ(colour(0, 0), engine::Color(grey.r, grey.g, grey.b, 0));
    visual.TakeSnapshot(*finder.GetGrid(), a, {}, {});
    engine::Input::TapKey("space");
    world.Step(2);
    EXPECT_EQ(colour(0, 0), engine::Color(0, 1, 0, 0));

    // Every child but the last goes; the lists start again.
    visual.ResetGrid();
    world.Step();
    EXPECT_EQ(holder.transform().childCount(), 1u);
    EXPECT_TRUE(visual.visualNodeArray.empty());
    EXPECT_TRUE(visual.createdVisuals.empty());
}

#ifdef ZELTA_DEVELOPER_BUILD
TEST_F(Halvo_GridVisualsTest, TheGridBenchMarksAndWarmsCellsUnderThePointerAndTypesIntoTheTextGrid) {
    auto& camGo = world.CreateObject("Camera");
    auto& camera = camGo.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(10);
    camGo.transform().SetPosition(Vector3(0, 20, 0));
    camGo.transform().SetEulerAngles(Vector3(90, 0, 0));
    auto& bench = world.CreateObject("Bench").AddComponent<TestHalvoGrid>();
    bench.detectionCamera = engine::Ref<engine::Camera>(&camera);
    bench.x = 4;
    bench.y = 4;
    bench.heatMapBoolVisual = engine::Ref<Halvo_HeatMapBoolVisual>(&Make<Halvo_HeatMapBoolVisual>("Bools"));
    bench.heatMapGenericVisual = engine::Ref<Halvo_HeatMapGenericVisual>(&Make<Halvo_HeatMapGenericVisual>("Heat"));
    world.Step();
    ASSERT_TRUE(bench.grid && bench.boolGrid && bench.stringGrid);
    EXPECT_EQ(bench.heatMapGenericVisual->grid, bench.grid);

    // The screen point over world (1.5, y, 0.5): the bool cell (1, 0) is marked, the heat cell at z 10 is not there.
    const Vector3 screen = camera.WorldToScreenPoint(Vector3(1.5f, 10, 0.5f));
    engine::Input::PressPointer(Vector2(screen.x, screen.y));
    world.Step();
    engine::Input::ReleasePointer();
    world.Step();
    EXPECT_TRUE(bench.boolGrid->GetValue(1, 0));
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) EXPECT_EQ(bench.grid->GetGridObject(x, y)->value, 0);
    EXPECT_EQ(bench.heatMapBoolVisual->mesh->uv()[4 * (1 * 4 + 0)].x, 1.0f);

    // Over the heat grid (origin z 10): warmed by 5.
    const Vector3 heat = camera.WorldToScreenPoint(Vector3(2.5f, 10, 11.5f));
    engine::Input::PressPointer(Vector2(heat.x, heat.y));
    world.Step();
    engine::Input::ReleasePointer();
    world.Step();
    EXPECT_EQ(bench.grid->GetGridObject(2, 1)->value, 5);

    // Over the text grid (origin z -10): letters and numbers.
    const Vector3 text = camera.WorldToScreenPoint(Vector3(0.5f, 10, -9.5f));
    engine::Input::MovePointer(Vector2(text.x, text.y));
    world.Step();
    for (const char* key : {"b", "3", "a"}) {
        engine::Input::TapKey(key);
        world.Step(2);
    }
    EXPECT_EQ(bench.stringGrid->GetGridObject(0, 0)->ToString(), "BA\n3");
}
#endif

}  // namespace

/*
 * Builds small panels under a test canvas, lets the row, column, grid and size-fitter components
 * arrange them, and compares the result with positions worked out by hand. A layout runs when the
 * world steps, when the canvases are force-updated or when LayoutRebuilder is called directly, so
 * expectations are read only after one of these. Positions are child centres relative to the
 * panel's centre with y pointing up, so a 600 x 100 panel has its top-left corner at (-300, 50).
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

struct Placed {
    float x, y, width, height;  // centre in the parent's local space, and size
};

Placed PlacedOf(GameObject& go) {
    // The local position is that of the pivot, and the rect is measured from the pivot; adding the
    // rect's centre gives a result that does not depend on where the pivot lies.
    const Vector3 p = RT(go).localPosition();
    const Rect r = RT(go).rect();
    return {p.x + r.center().x, p.y + r.center().y, r.width, r.height};
}

void ExpectPlaced(GameObject& go, Placed expected) {
    SCOPED_TRACE(go.name);
    Placed actual = PlacedOf(go);
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class LayoutTest : public ::testing::Test {
protected:
    // Declared first, so the screen size is set before the world and canvas exist and is restored
    // only after the world is gone.
    ScreenSize screen{1080, 1920};
    engine::testing::World world;
    Canvas& canvas = UIBuilder::CreateCanvas("Canvas");
};

// Panel 600 x 100; padding 10/10/5/5; spacing 20; widths controlled: preferred 100, 150 and 50 with
// flexible 1. Preferred total 360, surplus 240 all to the flexible child: 100, 150, 290 from x = 10.
TEST_F(LayoutTest, HorizontalGroupSharesTheSurplusByFlexibleSize) {
    GameObject& panel = UIBuilder::CreateElement(canvas.gameObject(), "Row", {600, 100});
    auto& row = panel.AddComponent<HorizontalLayoutGroup>();
    row.padding = {10, 10, 5, 5};
    row.spacing = 20;
    row.childControlWidth = row.childControlHeight = true;
    // With forced expansion off, only a child's own flexible width earns it a share of the
    // surplus.
    row.childForceExpandWidth = false;
    std::vector<GameObject*> cells;
    for (float preferred : {100.0f, 150.0f, 50.0f}) {
        GameObject& cell = UIBuilder::CreateElement(panel, "Cell" + std::to_string(cells.size()));
        cell.AddComponent<LayoutElement>().preferredWidth = preferred;
        cells.push_back(&cell);
    }
    cells[2]->GetComponent<LayoutElement>()->flexibleWidth = 1;
    world.Step();
    // Heights: the padded 90 (force-expanded), from the top padding 5: centred at y 0.
    ExpectPlaced(*cells[0], {-240, 0, 100, 90});
    // Left edge -300 + 10 + 100 + 20 = -170, plus half of 150 gives -95. The last cell then runs
    // from 0 to 290, which leaves the right padding of 10.
    ExpectPlaced(*cells[1], {-95, 0, 150, 90});
    ExpectPlaced(*cells[2], {145, 0, 290, 90});

    // A disabled group moves nothing: the children keep their places at the top-left corner.
    row.SetEnabled(false);
    // An enabled group would give the 200 extra units to the flexible cell, making it 490 wide.
    RT(panel).SetSizeDelta({800, 100});
    Canvas::ForceUpdateCanvases();
    // Measured from the top-left corner: 10 + 100 + 20 + 150 + 20 + 145 = 445 across, and 5 + 45 =
    // 50 down.
    EXPECT_EQ(RT(*cells[2]).anchoredPosition(), Vector2(445, -50));
    EXPECT_EQ(RT(*cells[2]).sizeDelta(), Vector2(290, 90));
}

// Column 400 x 300, children keep their sizes (200 x 50, 100 x 30), upper centre, spacing 10.
TEST_F(LayoutTest, VerticalGroupStacksFromTheTopAndCentresAcross) {
    GameObject& panel = UIBuilder::CreateElement(canvas.gameObject(), "Column", {400, 300});
    auto& column = panel.AddComponent<VerticalLayoutGroup>();
    column.spacing = 10;
    column.childAlignment = TextAnchor::UpperCenter;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    GameObject& first = UIBuilder::CreateElement(panel, "First", {200, 50});
    GameObject& second = UIBuilder::CreateElement(panel, "Second", {100, 30});
    GameObject& hidden = UIBuilder::CreateElement(panel, "Hidden", {100, 30});
    hidden.SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(panel));
    ExpectPlaced(first, {0, 125, 200, 50});
    // The first child ends at 150 - 50 = 100; after the spacing of 10 the second spans 90 to 60,
    // centred at 75.
    ExpectPlaced(second, {0, 75, 100, 30});
}

// 350 wide fits 3 cells of 100 with spacing 20; five children make two rows.
TEST_F(LayoutTest, GridFillsRowsOfAsManyCellsAsFit) {
    GameObject& panel = UIBuilder::CreateElement(canvas.gameObject(), "Grid", {350, 250});
    auto& grid = panel.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {20, 10};
    std::vector<GameObject*> cells;
    // The cells start at 10 x 10, so the 100 x 50 expected below can only come from the grid's
    // cellSize.
    for (int i = 0; i < 5; ++i) cells.push_back(&UIBuilder::CreateElement(panel, "Cell" + std::to_string(i), {10, 10}));
    world.Step();
    EXPECT_EQ(grid.ColumnCount(), 3);
    EXPECT_EQ(grid.RowCount(), 2);
    // Column centres start at -175 + 50 = -125 and step by 120; row centres start at 125 - 25 =
    // 100 and step down by 60.
    ExpectPlaced(*cells[0], {-125, 100, 100, 50});
    ExpectPlaced(*cells[2], {115, 100, 100, 50});
    ExpectPlaced(*cells[3], {-125, 40, 100, 50});
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    world.Step();
    EXPECT_EQ(grid.RowCount(), 3);
    // With two columns, index 4 falls in row 2, column 0: 100 - 2 x 60 = -20.
    ExpectPlaced(*cells[4], {-125, -20, 100, 50});
}

// Preferred height: 3 x 40 + 2 x 5 spacing + 10 + 10 padding = 150.
TEST_F(LayoutTest, ContentSizeFitterTakesThePreferredSizeOfItsGroup) {
    GameObject& content = UIBuilder::CreateElement(canvas.gameObject(), "Content", {300, 10});
    auto& column = content.AddComponent<VerticalLayoutGroup>();
    column.padding = {0, 0, 10, 10};
    column.spacing = 5;
    column.childForceExpandHeight = false;
    auto& fitter = content.AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) UIBuilder::CreateElement(content, "Row" + std::to_string(i), {300, 40});
    world.Step();
    EXPECT_FLOAT_EQ(RT(content).rect().height, 150);
    EXPECT_FLOAT_EQ(RT(content).rect().width, 300);
    fitter.SetEnabled(false);
    // A fourth row raises the preferred height to 4 x 40 + 3 x 5 + 20 = 195, but with the fitter
    // off the rect stays at 150.
    UIBuilder::CreateElement(content, "Row3", {300, 40});
    world.Step();
    EXPECT_FLOAT_EQ(RT(content).rect().height, 150);
}

}  // namespace

// Layouts run only for the canvases that changed, with the same result as laying out every canvas
// every frame. The oracle is the tracker's own check: each frame it lays the same state out in full
// and counts every difference, so an edit the tracker misses shows up as a mismatch.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutTracker.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

// A column sized by its rows (group + fitter), a grid, and a nested canvas with a plain element.
class LayoutTrackerTest : public ::testing::Test {
public:
    // Members are public because the edits below are lambdas outside the class that reach in
    // through a reference. Their order matters too: each reference is initialised from members
    // declared above it, and the screen size has to be in place before the world and its canvases.
    ScreenSize screen{1080, 1920};
    engine::testing::World world;
    Canvas& canvas = UIBuilder::CreateCanvas("Canvas");
    // A second root canvas that the tests leave without children; it shows whether a change on the
    // first canvas causes work elsewhere.
    Canvas& other = UIBuilder::CreateCanvas("Other", 1);
    GameObject& column = UIBuilder::CreateElement(canvas.gameObject(), "Column", {400, 100});
    VerticalLayoutGroup& group = column.AddComponent<VerticalLayoutGroup>();
    ContentSizeFitter& fitter = column.AddComponent<ContentSizeFitter>();
    std::vector<GameObject*> rows;
    GameObject& gridPanel = UIBuilder::CreateElement(canvas.gameObject(), "Grid", {500, 500}, {0, -600});
    GridLayoutGroup& grid = gridPanel.AddComponent<GridLayoutGroup>();
    GameObject& nested = UIBuilder::CreateElement(canvas.gameObject(), "Nested", {300, 300}, {0, 600});
    // A pointer rather than a reference, since the badge is created in SetUp, after its parent has
    // been given its own canvas.
    GameObject* badge = nullptr;

    void SetUp() override {
        group.spacing = 10;
        group.childControlHeight = true;
        group.childForceExpandHeight = false;
        fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 3; ++i) {
            GameObject& row = UIBuilder::CreateElement(column, "Row" + std::to_string(i), {400, 50});
            // Preferred heights are 40, 50 and 60, so with two gaps of 10 the fitter makes the
            // column 170 high.
            row.AddComponent<LayoutElement>().preferredHeight = 40.0f + 10.0f * static_cast<float>(i);
            rows.push_back(&row);
        }
        for (int i = 0; i < 5; ++i) UIBuilder::CreateElement(gridPanel, "Cell" + std::to_string(i));
        nested.AddComponent<Canvas>();
        badge = &UIBuilder::CreateElement(nested, "Badge", {50, 50}, {20, 20});
        LayoutTracker::SetCheckEachFrame(true);
        // Two frames let the first layout happen and settle, so a test starts from a state in
        // which nothing is waiting to be laid out.
        world.Step(2);
    }
    // The switch is static and outlives the fixture; left on, it would carry over into later tests
    // in the same process.
    void TearDown() override { LayoutTracker::SetCheckEachFrame(false); }

    LayoutElement& Row(int i) { return *rows[static_cast<size_t>(i)]->GetComponent<LayoutElement>(); }
};

// One change to the scene that can affect layout. The text serves as the failure message and, once
// converted, as the test's name.
struct Edit {
    const char* what;
    std::function<void(LayoutTrackerTest&)> apply;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the description instead
// of the raw bytes of the struct.
void PrintTo(const Edit& edit, std::ostream* out) { *out << edit.what; }

class EveryLayoutInput : public LayoutTrackerTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(EveryLayoutInput, IsSeenByTheNextFrame) {
    // The mismatch counter is cumulative, so the test compares it with its value before the edit
    // rather than with zero. The edit must add nothing over the two checked frames that follow.
    const size_t before = LayoutTracker::CheckMismatches();
    GetParam().apply(*this);
    world.Step(2);
    EXPECT_EQ(LayoutTracker::CheckMismatches(), before) << GetParam().what;
}

// Each entry runs as a separate test on a freshly built fixture, so edits cannot influence one
// another. An input that starts to affect layout needs an entry here to be covered.
const Edit kEdits[] = {
    {"a layout element's preferred size", [](LayoutTrackerTest& t) { t.Row(1).preferredHeight = 120; }},
    {"a layout element ignoring the layout", [](LayoutTrackerTest& t) { t.Row(0).ignoreLayout = true; }},
    {"a layout element disabled", [](LayoutTrackerTest& t) { t.Row(2).SetEnabled(false); }},
    {"a group's spacing and padding",
     [](LayoutTrackerTest& t) {
         t.group.spacing = 25;
         t.group.padding.top = 7;
     }},
    {"a group's alignment and order",
     [](LayoutTrackerTest& t) {
         t.group.childAlignment = TextAnchor::LowerRight;
         t.group.reverseArrangement = true;
     }},
    {"a group disabled", [](LayoutTrackerTest& t) { t.group.SetEnabled(false); }},
    {"a fitter's mode", [](LayoutTrackerTest& t) { t.fitter.verticalFit = ContentSizeFitter::FitMode::MinSize; }},
    {"a grid's cells and constraint",
     [](LayoutTrackerTest& t) {
         t.grid.cellSize = {120, 80};
         t.grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
         t.grid.constraintCount = 3;
     }},
    {"a row deactivated", [](LayoutTrackerTest& t) { t.rows[1]->SetActive(false); }},
    {"the column deactivated and back", [](LayoutTrackerTest& t) {
         t.column.SetActive(false);
         // The frame in between makes the tracker see the column as inactive; without it both
         // switches would fall between two frames and leave the active state as it was.
         t.world.Step();
         t.column.SetActive(true);
     }},
    {"a row moved first", [](LayoutTrackerTest& t) { t.rows[2]->SetSiblingIndex(0); }},
    {"a row added", [](LayoutTrackerTest& t) {
         UIBuilder::CreateElement(t.column, "Row3", {400, 50}).AddComponent<LayoutElement>().preferredHeight = 33;
     }},
    {"a row destroyed", [](LayoutTrackerTest& t) { Object::Destroy(t.rows[0]); }},
    {"a row moved to the grid", [](LayoutTrackerTest& t) { t.rows[1]->SetParent(&t.gridPanel, false); }},
    {"a rect's size and anchors",
     [](LayoutTrackerTest& t) {
         RT(t.gridPanel).SetSizeDelta({640, 300});
         RT(t.nested).SetAnchorMin({0, 0});
     }},
    {"a position written directly", [](LayoutTrackerTest& t) { RT(*t.badge).SetLocalPosition({5, 5, 0}); }},
    {"a world position written under the column", [](LayoutTrackerTest& t) { RT(*t.rows[1]).SetPosition({1, 2, 0}); }},
    {"the root's scale written", [](LayoutTrackerTest& t) { RT(t.canvas.gameObject()).SetLocalScale({2, 2, 2}); }},
    {"the screen size", [](LayoutTrackerTest& t) {
         // Edits a copy of the device facts and leaves the rest as they are. The fixture's
         // ScreenSize puts the earlier facts back when the test ends.
         DeviceFacts facts = Device::Facts();
         facts.screenWidth = 720;
         facts.screenHeight = 1600;
         Device::SetFacts(facts);
     }},
    {"the scaler's reference", [](LayoutTrackerTest& t) { t.canvas.GetComponent<CanvasScaler>()->referenceResolution = {720, 1280}; }},
    {"a scale factor set by hand",
     [](LayoutTrackerTest& t) {
         t.other.GetComponent<CanvasScaler>()->SetEnabled(false);
         t.other.SetScaleFactor(3.0f);
     }},
    {"the outer canvas disabled", [](LayoutTrackerTest& t) { t.canvas.SetEnabled(false); }},
    {"a layout component added at run time", [](LayoutTrackerTest& t) {
         auto& fit = t.gridPanel.AddComponent<ContentSizeFitter>();
         fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
     }},
};

INSTANTIATE_TEST_SUITE_P(Edits, EveryLayoutInput, ::testing::ValuesIn(kEdits), [](const auto& info) {
    std::string name;
    // GoogleTest does not accept spaces or apostrophes in test names, so "a fitter's mode" becomes
    // "a_fitter_s_mode". Names must stay unique after this replacement. The cast is needed because
    // std::isalnum is undefined for negative char values.
    for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

TEST_F(LayoutTrackerTest, AnUnchangedCanvasIsNotLaidOutAgainAndAChangedOneIsLaidOutAlone) {
    LayoutTracker::SetCheckEachFrame(false);  // the check lays everything out itself
    const size_t idle = LayoutTracker::LayoutsRun();
    world.Step(10);
    EXPECT_EQ(LayoutTracker::LayoutsRun(), idle);

    Row(0).preferredHeight = 90;
    world.Step();
    EXPECT_EQ(LayoutTracker::LayoutsRun(), idle + 1);  // "Canvas" only, not "Other"
    // The first row grows from 40 to 90, which takes the column from 170 to 220.
    EXPECT_NEAR(RT(column).rect().height, 90 + 10 + 50 + 10 + 60, 1e-3f);
    // A layout that moved something runs once more to see it settled, then no more.
    world.Step(5);
    const size_t settled = LayoutTracker::LayoutsRun();
    // Counted from idle: one layout for the edit and at most one more to settle.
    EXPECT_LE(settled, idle + 2);
    world.Step(5);
    EXPECT_EQ(LayoutTracker::LayoutsRun(), settled);
}

TEST_F(LayoutTrackerTest, AForcedLayoutRunsAtOnceForEveryRootCanvas) {
    LayoutTracker::SetCheckEachFrame(false);
    Row(0).preferredHeight = 90;
    const size_t before = LayoutTracker::LayoutsRun();
    Canvas::ForceUpdateCanvases();
    // One layout for each of the two roots, even though only one changed; the nested canvas adds
    // none of its own. No world step is involved, so the new height must be readable straight
    // after the call.
    EXPECT_EQ(LayoutTracker::LayoutsRun(), before + 2);
    EXPECT_NEAR(RT(column).rect().height, 90 + 10 + 50 + 10 + 60, 1e-3f);
}

}  // namespace

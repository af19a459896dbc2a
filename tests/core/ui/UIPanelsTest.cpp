// The tab strip over scroll views and the lock/selection list of the shared UI kit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/PanelData.h"
#include "core/ui/UIPanelSelection.h"
#include "core/ui/UIPanels.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

namespace {

using engine::GameObject;
using engine::UIBuilder;
using ZeltaSDK::UI::PanelData;
using ZeltaSDK::UI::UIPanels;
using ZeltaSDK::UI::UIPanelSelection;

// Covers the whole effect of a tab change: which view is active, where the focus bar ends up, and
// that an index outside the tabs changes nothing.
TEST(UIPanels, ATabSlidesTheFocusUnderItselfAndShowsOnlyItsView) {
    engine::testing::World world;
    GameObject& canvas = UIBuilder::CreateCanvas("Canvas").gameObject();
    auto& panels = canvas.AddComponent<UIPanels>();
    panels.tabCount = 3;
    for (int i = 0; i < 3; ++i) {
        // The tabs sit at x = -350, 0 and 350, so tab 2 gives the 350 expected of the focus bar
        // below.
        panels.scrollsButton.emplace_back(
            UIBuilder::Rect(UIBuilder::CreateElement(canvas, "Tab" + std::to_string(i), {300, 100}, {-350.0f + 350.0f * i, 800})));
        panels.scrolls.emplace_back(UIBuilder::CreateStretched(canvas, "Scroll" + std::to_string(i)));
    }
    // The bar starts under tab 0 but 60 units lower than the tabs. Its y must still be 740 after
    // the slide, which shows that only x follows the tab.
    auto& focus = UIBuilder::Rect(UIBuilder::CreateElement(canvas, "Focus", {300, 10}, {-350, 740}));
    panels.focus = focus;

    panels.ChangePanel(2);
    // The views switch at once, before any world time passes; only the focus bar needs time to
    // arrive.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(panels.scrolls[i]->activeSelf(), i == 2) << i;
    // The extra 0.05 s carries the world past the end of the slide, so the position is compared at
    // rest.
    world.StepSeconds(UIPanels::kFocusSeconds + 0.05);
    EXPECT_FLOAT_EQ(focus.anchoredPosition().x, 350.0f);
    EXPECT_FLOAT_EQ(focus.anchoredPosition().y, 740.0f);

    // Valid tabs are 0 to 2. Index 3 is logged and refused, and the view chosen before stays open.
    panels.ChangePanel(3);
    EXPECT_TRUE(world.logs().Contains("UIPanels: there is no tab 3."));
    EXPECT_TRUE(panels.scrolls[2]->activeSelf());
}

// Three entries, each a parent with its unlocked look, locked look and selection mark.
class UIPanelSelectionTest : public ::testing::Test {
protected:
    UIPanelSelectionTest() {
        GameObject& root = world.CreateObject("Characters");
        // The root stays inactive until contentData and dataCount are filled, because the
        // component reads them when it comes alive. Activating it earlier would let it start with
        // an empty list.
        root.SetActive(false);
        auto& list = root.AddComponent<UIPanelSelection>();
        for (int i = 0; i < 3; ++i) {
            GameObject& parent = root.CreateChild("Entry" + std::to_string(i));
            // Creation order matters: the component assigns the children to its fields by
            // position. All three start inactive, so a part found active later was switched on by
            // the code under test.
            for (const char* part : {"Unlocked", "Locked", "Selected"}) parent.CreateChild(part).SetActive(false);
            PanelData data;
            // Only the parent is given here; the three panel fields are left for the component to
            // fill.
            data.parent = parent;
            list.contentData.push_back(data);
        }
        list.dataCount = 3;
        root.SetActive(true);
        selection = list;
    }
    // Gives one flag per entry in list order, so a comparison shows both that the right entry is
    // marked and that the others are not.
    std::vector<bool> Marked() const {
        std::vector<bool> marked;
        for (const auto& d : selection->contentData) marked.push_back(d.selected->activeSelf());
        return marked;
    }

    // The world is declared before the reference into it, so it is built first and destroyed last.
    engine::testing::World world;
    engine::Ref<UIPanelSelection> selection;
};

TEST_F(UIPanelSelectionTest, EachEntryTakesItsChildrenInOrderAndTheFirstIsMarked) {
    for (const PanelData& d : selection->contentData) {
        EXPECT_EQ(d.unlockedPanel->name, "Unlocked");
        EXPECT_EQ(d.lockedPanel->name, "Locked");
        EXPECT_EQ(d.selected->name, "Selected");
    }
    // No selection has been made yet, so this mark comes from activation alone.
    EXPECT_EQ(Marked(), (std::vector<bool>{true, false, false}));

    selection->ChangeSelection(2);
    EXPECT_EQ(Marked(), (std::vector<bool>{false, false, true}));
    // With three entries, 7 is out of range and the mark stays on entry 2 rather than being
    // cleared.
    selection->ChangeSelection(7);
    EXPECT_EQ(Marked(), (std::vector<bool>{false, false, true}));
}

TEST_F(UIPanelSelectionTest, OpeningShowsTheUnlockedLookAndClosingTheLockedOne) {
    selection->OpenObject(1);
    PanelData& entry = selection->contentData[1];
    EXPECT_TRUE(entry.unlockedPanel->activeSelf());
    EXPECT_FALSE(entry.lockedPanel->activeSelf());
    // The entry is switched directly here, without going through the list, and swaps both looks
    // together.
    entry.OpenPanel(false);
    EXPECT_FALSE(entry.unlockedPanel->activeSelf());
    EXPECT_TRUE(entry.lockedPanel->activeSelf());
    // Entry 0 was never opened, so its unlocked look must still be off.
    EXPECT_FALSE(selection->contentData[0].unlockedPanel->activeSelf());
}

}  // namespace

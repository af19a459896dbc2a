// The rank page: a row's look from its state and gifts, and the scroll that brings the current
// rank's row into view with the progress line up to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UiFixture.h"
#include "progression/RankRoadFixture.h"
#include "progression/RankRoadItem.h"

using namespace rank_road_test;

namespace {

// Builds rank rows by hand and checks them at two levels: one RankRoadItem on its own, then
// thirteen of them under a scrolled content. The first test feeds Init with states and gifts and
// reads the row's pieces back. The second stores an XP value, calls OnShow, lets frames pass and
// reads where the content, the highlight and the progress line ended up. Both take their rows from
// AddRow, so a piece the row needs has to be wired there.
class RankRoadPageTest : public RankRoadTest {
protected:
    // A row with every piece, placed `y` below the top of the page's content.
    RankRoadItem& AddRow(engine::GameObject& parent, const std::string& name, float y) {
        // Rows further down take a negative y; the scroll test passes -400 * i.
        engine::GameObject& object = engine::UIBuilder::CreateElement(parent, name, {900, 300}, {0, y});
        auto& row = object.AddComponent<RankRoadItem>();
        row.activeColor = engine::Color{1.0f, 0.8f, 0.2f, 1.0f};
        row.passiveIcon = "row_locked";
        row.activeIcon = "row_reached";
        row.backFrameImg = object.AddComponent<engine::Image>();
        // The pieces are children of the row, so they move with it when the content scrolls.
        const auto child = [&](const char* childName, engine::Vector2 at = {}) -> engine::GameObject& {
            return engine::UIBuilder::CreateElement(object, childName, {100, 100}, at);
        };
        row.rankNameTxt = child("Name").AddComponent<engine::UIText>();
        // The badge sits 300 to the side of the row's own position, so the highlight's x check can
        // tell the badge from the row.
        row.rankImg = child("Badge", {-300, 0}).AddComponent<engine::Image>();
        row.youObj = child("You");
        row.totalLockObj = child("Lock");
        row.outline = child("Outline");
        engine::GameObject& box = child("GiftBox");
        row.giftBox = box;
        row.goldItem = engine::UIBuilder::CreateElement(box, "Gold");
        row.diamondItem = engine::UIBuilder::CreateElement(box, "Diamond");
        row.skinItem = engine::UIBuilder::CreateElement(box, "Skin");
        row.goldTxt = row.goldItem->AddComponent<engine::UIText>();
        row.diamondTxt = row.diamondItem->AddComponent<engine::UIText>();
        row.skinImg = row.skinItem->AddComponent<engine::Image>();
        // The box starts closed, so the first gift click opens it. The gift details inside are
        // checked with activeSelf, which ignores the closed parent.
        box.SetActive(false);
        return row;
    }
};

TEST_F(RankRoadPageTest, ARowShowsItsStateAndOneDetailPerGiftKindTheLastOneWinning) {
    engine::GameObject& canvas = engine::UIBuilder::CreateCanvas("RankCanvas").gameObject();
    RankRoadItem& row = AddRow(canvas, "Row", 0);
    struct Case {
        bool isYou, isActive;
        const char* back;
    };
    // The back sprite goes with isActive and the tint with isYou: an active row that is not the
    // player's has the reached sprite but stays white.
    for (const Case& c : std::vector<Case>{{true, true, "row_reached"}, {false, true, "row_reached"},
                                           {false, false, "row_locked"}}) {
        SCOPED_TRACE(std::to_string(c.isYou) + std::to_string(c.isActive));
        // Two gold gifts share one text, so 250 replaces 100 and the two are not added up to 350.
        row.Init("badge_3", "Corporal", 0, {{Type::Gold, 100}, {Type::SkinCar, 5, "car_5"}, {Type::Gold, 250}}, c.isYou,
                 c.isActive);
        EXPECT_EQ(row.rankImg->sprite, "badge_3");
        EXPECT_EQ(row.outline->activeSelf(), c.isActive);
        EXPECT_EQ(row.totalLockObj->activeSelf(), !c.isActive);
        EXPECT_EQ(row.youObj->activeSelf(), c.isYou);
        EXPECT_EQ(row.backFrameImg->sprite, c.back);
        EXPECT_EQ(row.backFrameImg->color, c.isYou ? row.activeColor : engine::Color::white);
        EXPECT_TRUE(row.goldItem->activeSelf());
        EXPECT_EQ(row.goldTxt->text(), "250");
        EXPECT_FALSE(row.diamondItem->activeSelf());
        EXPECT_TRUE(row.skinItem->activeSelf());
        EXPECT_EQ(row.skinImg->sprite, "car_5");
        // The car skin leads to tab 2, and the item index is the gift's own number, 5.
        EXPECT_EQ(row._skinTabIndex, 2);
        EXPECT_EQ(row._skinItemIndex, 5);
    }
    // Re-initialised with fewer gifts, the details left over hide.
    row.Init("badge_3", "Corporal", 0, {{Type::Diamond, 7}}, false, true);
    EXPECT_FALSE(row.goldItem->activeSelf());
    EXPECT_FALSE(row.skinItem->activeSelf());
    EXPECT_EQ(row.diamondTxt->text(), "7");

    // The same click toggles: open first, closed again on the second.
    row.OnGiftButtonClick();
    EXPECT_TRUE(row.giftBox->activeSelf());
    row.OnGiftButtonClick();
    EXPECT_FALSE(row.giftBox->activeSelf());
}

TEST_F(RankRoadPageTest, TheScrollRestsTheCurrentRowAt900Of2960OfTheScreenAndNeverBelowTheTop) {
    // H, the marker's position and the 1080 by 1920 expected below all follow from this size, so
    // they change together.
    const uitest::ScreenSize screen(1080, 1920);
    constexpr float H = 1920.0f;
    constexpr float kSpacing = 400.0f;
    engine::GameObject& canvas = engine::UIBuilder::CreateCanvas("RankCanvas").gameObject();
    engine::GameObject& content = engine::UIBuilder::CreateElement(canvas, "Content", {1080, 6000}, {0, 0});
    // The rank list is indexed here and not grown, so the fixture has to supply at least 13
    // entries.
    for (int32_t i = 0; i < 13; ++i)
        ranks->rankData[static_cast<size_t>(i)].item = AddRow(content, "Row" + std::to_string(i), -kSpacing * i);
    // The marker sits at the canvas's bottom-right corner: anchored to the top-left it spans the canvas.
    engine::GameObject& marker = engine::UIBuilder::CreateElement(canvas, "SizeIdentifier", {10, 10}, {540, -960});
    // The marker is at half the screen each way, 540 and 960, from which the page gets the width
    // 1080 and the height 1920.
    ranks->sizeIdentifier = marker.GetComponent<engine::RectTransform>();
    ranks->contentRectTra = content.GetComponent<engine::RectTransform>();
    // The line starts with no width; the page sets its length and leaves its thickness of 20
    // alone.
    ranks->greenLine = engine::UIBuilder::CreateElement(canvas, "GreenLine", {0, 20}, {-400, 0}).GetComponent<engine::RectTransform>();
    ranks->selectedParticle = engine::UIBuilder::CreateElement(canvas, "Selected").GetComponent<engine::RectTransform>();

    struct Case {
        int64_t xp;
        int32_t rank;
        float contentY;  // where the content comes to rest
    };
    // 1920 * 900 / 2960 is about 583.78. The content rests at the greater of the screen height and
    // this plus 400 per rank: 1920 for rank 0, about 2183.78 for rank 4 and 5383.78 for rank 12.
    const float rest = H * 900.0f / 2960.0f;
    const std::vector<Case> cases{
        {0, 0, H},                     // the first row would rest above the top: the list stays at its top
        {260, 4, rest + kSpacing * 4},  // 4 rows down: the content rises until the row rests
        {2000, 12, rest + kSpacing * 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        DataModel::XP().SetValue(c.xp);
        // The cases share one page, so the content starts where the previous case left it and not
        // at a fixed height.
        const float before = ranks->contentRectTra->position().y;
        ranks->OnShow();
        EXPECT_EQ(ranks->contentRectTra->position().y, before) << "nothing before the next frame";
        // The placement happens in a later frame than OnShow, so the checks below hold only after
        // these steps.
        world.Step(2);
        EXPECT_FLOAT_EQ(ranks->_lastHeight, 1920.0f);
        EXPECT_FLOAT_EQ(ranks->_lastWidth, 1080.0f);
        EXPECT_EQ(ranks->_youIndex, c.rank);
        const RankRoadItem& current = *ranks->rankData[static_cast<size_t>(c.rank)].item;
        const RankRoadItem& first = *ranks->rankData[0].item;
        const float rowY = current.transform().position().y;
        EXPECT_NEAR(ranks->contentRectTra->position().y, c.contentY, 0.01f);
        // Rank 0 is held at the top of the list, so its row is not at the resting height.
        if (c.rank > 0) {
            EXPECT_NEAR(rowY, rest, 0.01f);
        }
        EXPECT_TRUE(current.youObj->activeSelf());
        EXPECT_FALSE(current.totalLockObj->activeSelf());
        // Rank 12 is the last row built, so it has no following row to find locked.
        if (c.rank < 12) {
            EXPECT_TRUE(ranks->rankData[static_cast<size_t>(c.rank + 1)].item->totalLockObj->activeSelf());
        }
        // The highlight on the current row's badge; the line from the first row down to it.
        EXPECT_NEAR(ranks->selectedParticle->position().x, current.rankImg->transform().position().x, 0.01f);
        EXPECT_NEAR(ranks->selectedParticle->position().y, rowY, 0.01f);
        EXPECT_NEAR(ranks->greenLine->position().y, first.transform().position().y, 0.01f);
        // The length is negative and grows by 400 a rank: 0, -1600 and -4800 here. The factor 1920
        // / H is 1 at this screen height.
        EXPECT_NEAR(ranks->greenLine->sizeDelta().x, -kSpacing * c.rank * 1920.0f / H, 0.01f);
        EXPECT_FLOAT_EQ(ranks->greenLine->sizeDelta().y, 20.0f);
    }
    // The rank page grants nothing.
    EXPECT_EQ(DataModel::GoldCount().Value(), 0);
    EXPECT_EQ(RankUps(), 0);
}

}  // namespace

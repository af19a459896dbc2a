// The ad ladder's pictures, the bubble's grid and the in-panel balances: registry lookups and their
// fallbacks, the grid for one to five pairs, the short amounts, and the count-up with its punch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/currency/ResourceManager.h"
#include "liveops/AdLadderResourceDisplay.h"
#include "liveops/AdLadderRewardIcon.h"
#include "liveops/AdLadderRewardIconLayout.h"
#include "liveops/AdLadderRewardItem.h"
#include "liveops/AdLadderRewardSpriteRegistry.h"
#include "liveops/AdLadderService.h"
#include "services/ServicesFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// The registry and the canvas are built by the cases that ask for them and not in the constructor,
// so a case can also run without a registry.
class AdLadderIconsTest : public services_test::ServicesTest {
protected:
    // The entries are picked for the edge cases: a coin with a picture, a gem with a size but no
    // picture, an item with a blank id, two items whose ids differ only in case, and one item
    // without a picture. The fallback picture and the chest for two contents with a badge are left
    // empty.
    AdLadderRewardSpriteRegistry& Registry() {
        auto& registry = world.CreateObject("Registry").AddComponent<AdLadderRewardSpriteRegistry>();
        registry.coin.sprite = "coin";
        registry.gem.size = {60, 70};
        registry.gem.overrideSize = true;
        registry.items = {{"", {}}, {"Helicopter", {}}, {"HELICOPTER", {}}, {"Spray", {}}};
        registry.items[1].style.sprite = "heli";
        registry.items[2].style.sprite = "second_heli";
        registry.chestTwo.sprite = "chest2";
        registry.chestThreePlus.sprite = "chest3";
        return registry;
    }
    GameObject& Canvas() { return engine::UIBuilder::CreateCanvas("Canvas").gameObject(); }
};

TEST_F(AdLadderIconsTest, LookupsResolveToTheFallbackPictureAsACopyAndFailuresAnswerTheEmptyStyle) {
    AdLadderRewardSpriteRegistry& registry = Registry();
    EXPECT_EQ(AdLadderRewardSpriteRegistry::Instance(), &registry);
    // No fallback yet: a style without a picture stays without one.
    EXPECT_EQ(registry.GetGemStyle().sprite, "");
    registry.fallbackSprite = "unknown";
    // The copy takes the fallback picture but keeps the gem's own size, so the fallback fills only
    // what is missing.
    const AdLadderIconStyle gem = registry.GetGemStyle();
    EXPECT_EQ(gem.sprite, "unknown");
    EXPECT_TRUE(gem.overrideSize);
    EXPECT_EQ(gem.size, Vector2(60, 70));
    EXPECT_EQ(registry.gem.sprite, "") << "the registry's own style is left as it is";
    EXPECT_EQ(registry.GetStyle(AdLadderRewardKind::Coin).sprite, "coin");
    // A kind without an entry gives an empty style even though a fallback is set, while GetSprite
    // answers with the fallback. A caller that needs a picture in any case has to ask for the
    // sprite.
    EXPECT_EQ(registry.GetStyle(static_cast<AdLadderRewardKind>(7)).sprite, "");
    EXPECT_EQ(registry.GetSprite(static_cast<AdLadderRewardKind>(7)), "unknown");
    EXPECT_EQ(registry.Resolve(nullptr).sprite, "");
    EXPECT_EQ(registry.SpriteOrFallback(nullptr), "unknown");

    struct ItemCase {
        const char* id;
        const char* style;   // GetItemStyle's picture
        const char* sprite;  // GetItemSprite
    };
    // Ids match in any case and the first match wins, so "second_heli" never appears. "Spray" is
    // found without a picture and takes the fallback in both calls; "Teaser" is not found, so its
    // style stays empty. The blank id also gives an empty style, although the list has a blank
    // entry: it is refused and not matched.
    for (const ItemCase c : {ItemCase{"helicopter", "heli", "heli"}, ItemCase{"HeLiCoPtEr", "heli", "heli"},
                             ItemCase{"Spray", "unknown", "unknown"}, ItemCase{"Teaser", "", "unknown"}, ItemCase{"", "", "unknown"}})
        EXPECT_EQ(registry.GetItemStyle(c.id).sprite + "|" + registry.GetItemSprite(c.id), std::string(c.style) + "|" + c.sprite)
            << c.id;

    // The number of contents is passed beside the definition, so this one reward can stand for one
    // to four contents below. Its badge is what selects the chest with a badge.
    AdLadderRewardDefinition two;
    two.coins = 5;
    two.badge = 2;
    // Two contents with badges use their own chest only when it has a picture.
    EXPECT_EQ(registry.GetChestStyle(two, 2).sprite, "chest2");
    registry.chestTwoWithBadge.sprite = "chest2b";
    EXPECT_EQ(registry.GetChestStyle(two, 2).sprite, "chest2b");
    EXPECT_EQ(registry.GetChestStyle(two, 3).sprite, "chest3");
    registry.chestThreePlus.sprite.clear();
    // Four contents want the chest for three or more, whose picture was just cleared, so the
    // choice falls back to the chest for two, here the one with a badge.
    EXPECT_EQ(registry.GetChestStyle(two, 4).sprite, "chest2b") << "treated as two contents";
    // A single content has no chest, so the style is empty and only the sprite call gives the
    // fallback.
    EXPECT_EQ(registry.GetChestStyle(two, 1).sprite, "");
    EXPECT_EQ(registry.GetChestSprite(two, 1), "unknown");
}

TEST_F(AdLadderIconsTest, TheGridPlacesOneToFivePairsAboutTheCentre) {
    GameObject& root = engine::UIBuilder::CreateElement(Canvas(), "Pairs", {600, 600});
    auto& layout = root.AddComponent<AdLadderRewardIconLayout>();
    std::vector<GameObject*> pairs;
    for (int i = 0; i < 5; ++i) {
        // The pairs start off centre at (7, 7), so a layout that left them alone would fail even
        // for a single pair.
        GameObject& pair = engine::UIBuilder::CreateElement(root, "Pair" + std::to_string(i), {100, 100}, {7, 7});
        pair.AddComponent<AdLadderRewardIcon>();
        pairs.push_back(&pair);
    }
    // A child without the icon component takes no part.
    engine::UIBuilder::CreateElement(root, "Label", {50, 50}, {3, 3});
    // Two columns stand at x -100 and 100, and rows lie 200 apart, filled from the top and centred
    // as a block. Five pairs make three rows at y 200, 0 and -200, and an odd last pair sits in
    // the middle at x 0.
    const std::vector<std::vector<Vector2>> expected = {
        {{0, 0}},
        {{-100, 0}, {100, 0}},
        {{-100, 100}, {100, 100}, {0, -100}},
        {{-100, 100}, {100, 100}, {-100, -100}, {100, -100}},
        {{-100, 200}, {100, 200}, {-100, 0}, {100, 0}, {0, -200}},
    };
    for (size_t n = 1; n <= 5; ++n) {
        // Only active pairs count. The same objects serve each round, so Apply must replace the
        // places left by the round before.
        for (size_t i = 0; i < 5; ++i) pairs[i]->SetActive(i < n);
        layout.Apply();
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(engine::RectTransform::Of(*pairs[i])->anchoredPosition(), expected[n - 1][i]) << n << " pairs, pair " << i;
    }
    EXPECT_EQ(engine::RectTransform::Of(*root.Find("Label"))->anchoredPosition(), Vector2(3, 3));

    // A rectangle anchored elsewhere is moved to the centre first, its size kept.
    engine::RectTransform& corner = *engine::RectTransform::Of(*pairs[0]);
    // The anchors meet in one point before and after the move, so sizeDelta is the whole size and
    // can stay at 100 by 100.
    corner.SetAnchorMin({0, 0});
    corner.SetAnchorMax({0, 0});
    corner.SetPivot({0, 1});
    AdLadderRewardIconLayout::Set(corner, 40, -30);
    EXPECT_EQ(corner.anchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(corner.anchorMax(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(corner.pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(corner.sizeDelta(), Vector2(100, 100));
    EXPECT_EQ(corner.anchoredPosition(), Vector2(40, -30));
}

TEST_F(AdLadderIconsTest, AmountsShortenToOneDecimalOfThousandsOrMillions) {
    struct Case {
        int32_t n;
        const char* text;
    };
    // The unit is chosen before rounding: 999999 is below a million, so it becomes 999.999
    // thousands and reads "1000.0K". A half rounds up, as 1250 is 1.25 and gives "1.3K". Numbers
    // below 1000, negative ones included, are written out.
    for (const Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1.0K"}, Case{1500, "1.5K"}, Case{1600, "1.6K"}, Case{1250, "1.3K"},
                         Case{14550, "14.6K"}, Case{999999, "1000.0K"}, Case{1000000, "1.0M"}, Case{2500000, "2.5M"}, Case{-5, "-5"}}) {
        // The two classes each have their own FormatAmount, so a change to one has to be made in
        // the other too.
        EXPECT_EQ(AdLadderRewardItem::FormatAmount(c.n), c.text) << c.n;
        EXPECT_EQ(AdLadderResourceDisplay::FormatAmount(c.n), c.text) << c.n;
    }
}

class AdLadderBalancesTest : public AdLadderIconsTest {
protected:
    // Called by the case and not by the constructor, so that a balance set beforehand is the value
    // the display starts from.
    void Build() {
        Registry();
        GameObject& row = engine::UIBuilder::CreateElement(Canvas(), "Balances", {900, 100});
        // The row stays inactive until its slots are filled, so the display wakes with its labels,
        // icons and pulse targets in place.
        row.SetActive(false);
        display = &row.AddComponent<AdLadderResourceDisplay>();
        // The order matters: the cases read the coin slot as 0 and the badge slot as 1.
        for (auto kind : {AdLadderRewardKind::Coin, AdLadderRewardKind::Badge}) {
            GameObject& slot = engine::UIBuilder::CreateElement(row, kind == AdLadderRewardKind::Coin ? "Gold" : "Badges");
            AdLadderResourceDisplay::Slot entry;
            entry.kind = kind;
            entry.labels = {engine::Ref<engine::UIText>(&engine::UIBuilder::CreateElement(slot, "A").AddComponent<engine::UIText>()),
                            engine::Ref<engine::UIText>(&engine::UIBuilder::CreateElement(slot, "B").AddComponent<engine::UIText>())};
            entry.icons = {engine::Ref<engine::Image>(&engine::UIBuilder::CreateElement(slot, "Icon").AddComponent<engine::Image>())};
            entry.pulseTarget = engine::Ref<engine::Transform>(&slot.transform());
            display->slots.push_back(entry);
        }
        row.SetActive(true);
    }
    std::string Label(size_t slot, size_t label = 0) const { return display->slots[slot].labels[label]->text(); }
    float Scale(size_t slot) const { return display->slots[slot].pulseTarget->localScale().x; }
    AdLadderResourceDisplay* display = nullptr;
};

TEST_F(AdLadderBalancesTest, RisingGoldCountsUpWithAPunchAndFallingGoldShowsAtOnce) {
    ResourceManager::SetGoldCount(950, "test");
    Build();
    EXPECT_EQ(Label(0), "950");
    EXPECT_EQ(display->slots[0].icons[0]->sprite, "coin");
    // The amount is a change, so the new balance is 950 + 250 = 1200. The label does not move
    // until the world is stepped.
    ResourceManager::SetGoldCount(250, "test");
    EXPECT_EQ(Label(0), "950") << "the count starts from the value shown";
    // Out-cubic: a tenth of the way in, about a quarter of the rise (about 1017).
    world.Step(3);
    // One minus 0.9 cubed is 0.271, and 0.271 of the 250 is about 68, so the count stands near
    // 1018.
    EXPECT_EQ(Label(0), "1.0K");
    EXPECT_NE(Scale(0), 1.0f) << "the slot is punched";
    world.StepSeconds(0.35);
    EXPECT_EQ(Label(0), "1.2K");
    EXPECT_EQ(Label(0, 1), "1.2K");
    EXPECT_FLOAT_EQ(Scale(0), 1.0f);

    // Back to 1200 - 250 = 950, checked before any step, so a fall has no count-down.
    ResourceManager::SetGoldCount(-250, "test");
    EXPECT_EQ(Label(0), "950");
    EXPECT_FLOAT_EQ(Scale(0), 1.0f);
    // A punch could begin with the next frame, so the scale is looked at once more after a step.
    world.Step();
    EXPECT_FLOAT_EQ(Scale(0), 1.0f) << "no punch for a fall";
}

TEST_F(AdLadderBalancesTest, TheBadgeSlotMovesWhenTheLadderReportsAClaim) {
    auto& service = world.CreateObject("Ladder").AddComponent<AdLadderService>();
    // A ladder with a single step worth 40 badges, so the first claim is certain to pay badges.
    auto config = AdLadderService::ParseConfig(R"({"rewards":[{"badge":40}]})");
    service.Initialize(std::move(config));
    Build();
    EXPECT_EQ(Label(1), "0");
    ResourceManager::SetRozetCount(5, "test");
    world.StepSeconds(0.5);
    EXPECT_EQ(Label(1), "0") << "badges are not published on the bus";
    // The claim adds 40 to the 5 given before, and the label goes to 45: the display reads the
    // whole balance again and does not just add the reward.
    service.ClaimHeadReward();
    world.StepSeconds(0.5);
    EXPECT_EQ(Label(1), "45");
}

TEST_F(AdLadderIconsTest, AStepWithoutAPictureWarnsNamingTheRegistryEntryToFill) {
    GameObject& go = engine::UIBuilder::CreateElement(Canvas(), "Step");
    go.SetActive(false);
    auto& item = go.AddComponent<AdLadderRewardItem>();
    item.rewardIcon = engine::Ref<engine::Image>(&engine::UIBuilder::CreateElement(go, "Icon").AddComponent<engine::Image>());
    go.SetActive(true);
    AdLadderRewardDefinition spray;
    spray.itemId = "Spray";
    spray.itemAmount = 1;
    // No registry is built in this case, so there is neither a picture nor a fallback for the
    // item. The icon is switched off, and the warning names the entry by the item's id.
    item.Setup(0, &spray);
    EXPECT_FALSE(item.rewardIcon->enabled());
    EXPECT_TRUE(world.logs().Contains("[AdLadder] Icon missing for reward (coins=0, gems=0, badge=0, types=1). "
                                      "Assign 'items[\"Spray\"].sprite' on AdLadderRewardSpriteRegistry (or set 'fallbackSprite')."));
    // With no coins, gems, badges or item, the whole step is hidden and not only its icon.
    AdLadderRewardDefinition none;
    item.Setup(0, &none);
    EXPECT_FALSE(go.activeSelf()) << "a step without a reward is not shown";
}

}  // namespace

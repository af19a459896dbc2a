// The ad-ladder panel as the main scene builds it: the window of steps, the claim and its
// timeline, the chain advance, one claim at a time, a claim cut short, a window of one, the taps of
// locked and multi-content steps, the video button's picture and the menu button's badge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/ClaimedRewardDisplayElement.h"
#include "engine/haptics/Haptics.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/currency/ResourceManager.h"
#include "flow/scenes/AdLadderContent.h"
#include "liveops/AdLadderNotificationBadge.h"
#include "liveops/AdLadderRewardBubble.h"
#include "liveops/AdLadderRewardIcon.h"
#include "liveops/AdLadderRewardItem.h"
#include "liveops/AdLadderService.h"
#include "liveops/AdLadderUIController.h"
#include "services/ServicesFixture.h"

namespace {

using engine::GameObject;

class AdLadderPanelTest : public services_test::ServicesTest {
protected:
    AdLadderPanelTest() { engine::Haptics::SetSink(haptics); }
    ~AdLadderPanelTest() override { engine::Haptics::SetSink(nullptr); }

    // The panel on a canvas, the service starting at `index` (stored as a returning player's).
    void Build(int32_t index = 0) {
        if (index > 0) engine::PlayerPrefs::SetInt(AdLadderService::CURRENT_INDEX_KEY, index);
        GameObject& canvas = engine::UIBuilder::CreateCanvas("Canvas").gameObject();
        GameObject& managers = world.CreateObject("Managers");
        panel = &MainSceneNew::BuildAdLadderPanel(canvas, managers);
        service = AdLadderService::Instance();
        ASSERT_NE(service, nullptr);
        service->OnRewardClaimed.AddListener([this] { ++announced; });
    }
    void Open() {
        panel->Show();
        world.Step();
    }
    AdLadderRewardItem& Item(size_t i) const { return *panel->sceneRewardItems[i]; }
    AdLadderRewardItem& Active(size_t i) const { return *panel->ActiveItems()[i]; }
    engine::Button& CloseButton() const { return *panel->closeButtons.front(); }
    static engine::Button& Free(AdLadderRewardItem& item) { return *item.freeButton; }
    static engine::Button& Ad(AdLadderRewardItem& item) { return *item.adButton; }
    static std::string Number(AdLadderRewardItem& item) { return item.stepNumberText->text(); }
    static engine::Vector2 At(AdLadderRewardItem& item) { return item.RectTransform()->anchoredPosition(); }
    static bool Locked(AdLadderRewardItem& item) { return item.lockedOverlays.front()->activeSelf(); }
    std::vector<std::string> Numbers() const {
        std::vector<std::string> out;
        for (const auto& item : panel->ActiveItems()) out.push_back(item->stepNumberText->text());
        return out;
    }
    static size_t Chips(AdLadderRewardItem& item) {
        return item.claimedRewardParent->gameObject().GetComponentsInChildren<ClaimedRewardDisplayElement>(true).size();
    }
    // Steps on until the panel hears of the claim at the animation's end; the chain advance starts
    // in that frame. (The step itself is paid and stored at the tap.)
    void StepToGrant() {
        const int before = announced;
        ASSERT_TRUE(world.StepUntil([&] { return announced != before; }, 600));
    }
    void Chain(const std::string& json) {
        auto config = AdLadderService::ParseConfig(json);
        ASSERT_TRUE(config.has_value());
        service->Initialize(std::move(config));
    }

    std::shared_ptr<engine::RecordingHapticSink> haptics = std::make_shared<engine::RecordingHapticSink>();
    int announced = 0;
    AdLadderUIController* panel = nullptr;
    AdLadderService* service = nullptr;
};

TEST_F(AdLadderPanelTest, TheWindowIsTheSmallestOfTheDisplayCountTheStepObjectsAndTheSlots) {
    Build();
    Open();
    // The built-in chain on a fresh install: steps 1 to 6, the head free and claimable, the rest locked.
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_TRUE(Free(Active(0)).interactable && Free(Active(0)).gameObject().activeSelf());
    EXPECT_FALSE(Locked(Active(0)));
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_TRUE(Locked(Active(i))) << i;
        EXPECT_FALSE(Free(Active(i)).interactable || Ad(Active(i)).interactable) << i;
    }
    EXPECT_EQ(Active(0).amountText->text(), "100");
    EXPECT_EQ(Active(0).rewardIcon->sprite, "ladder_coin");
    EXPECT_EQ(Active(1).rewardIcon->sprite, "ladder_item_pepper_spray");
    EXPECT_TRUE(Ad(Active(1)).gameObject().activeSelf());
    EXPECT_FALSE(Free(Active(1)).gameObject().activeSelf());
    // The vault of three currencies: the big chest at its own size, no amount, the vault shown.
    EXPECT_EQ(Active(4).rewardIcon->sprite, "ladder_chest_three");
    EXPECT_EQ(engine::RectTransform::Of(Active(4).rewardIcon->gameObject())->sizeDelta(), engine::Vector2(150, 150));
    EXPECT_FALSE(Active(4).amountText->gameObject().activeSelf());
    EXPECT_TRUE(Active(4).vaultDecoration->activeSelf());
    EXPECT_FALSE(Active(3).vaultDecoration->activeSelf());
    // Each step on its slot.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(At(Active(i)), panel->pathSlots[i]->anchoredPosition()) << i;

    struct Case {
        int displayCount;
        size_t shown;
    };
    for (const Case c : {Case{10, 6}, Case{3, 3}, Case{0, 0}, Case{-2, 0}}) {
        Chain(R"({"displayCount":)" + std::to_string(c.displayCount) +
              R"(,"rewards":[{"coins":1},{"coins":2},{"coins":3},{"coins":4},{"coins":5},{"coins":6},{"coins":7},{"coins":8},{"coins":9},{"coins":10}]})");
        EXPECT_EQ(panel->ActiveItems().size(), c.shown) << c.displayCount;
        for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Item(i).gameObject().activeSelf(), i < c.shown) << c.displayCount << " item " << i;
    }
}

// Step 5 of the built-in chain: 200 gold, 1 diamond, 25 badges, free.
TEST_F(AdLadderPanelTest, TheClaimOfAVaultPaysAtTheTapThenShrinksTheButtonGrowsTheStampAndShowsThreeChips) {
    Build(4);
    Open();
    AdLadderRewardItem& head = Active(0);
    ASSERT_EQ(Number(head), "5");
    Free(head).onClick.Invoke();
    // Paid and stored at the tap, so a quit or crash during the animation loses nothing.
    EXPECT_EQ(service->CurrentIndex(), 5);
    EXPECT_EQ(ResourceManager::GetGoldCount(), 200);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdLadderService::CURRENT_INDEX_KEY), 5);
    EXPECT_FALSE(CloseButton().interactable);
    world.StepSeconds(0.2);
    const float shrinking = Free(head).transform().localScale().x;
    EXPECT_GT(shrinking, 0.0f);
    EXPECT_LT(shrinking, 1.0f);
    world.StepSeconds(0.23);  // 0.43 s
    EXPECT_FLOAT_EQ(Free(head).transform().localScale().x, 0.0f);
    EXPECT_TRUE(head.claimedImage->activeSelf());
    EXPECT_LT(head.claimedImage->transform().localScale().x, 0.5f);
    EXPECT_EQ(Chips(head), 0u);
    world.StepSeconds(0.3);  // 0.73 s
    EXPECT_FLOAT_EQ(head.claimedImage->transform().localScale().x, 1.0f);
    EXPECT_EQ(Chips(head), 1u);
    world.StepSeconds(0.15);  // 0.88 s
    EXPECT_EQ(Chips(head), 2u);
    world.StepSeconds(0.15);  // 1.03 s
    EXPECT_EQ(Chips(head), 3u);
    std::vector<std::string> chips;
    for (auto* chip : head.claimedRewardParent->gameObject().GetComponentsInChildren<ClaimedRewardDisplayElement>(true))
        chips.push_back(chip->rewardIcon->sprite + " " + chip->amountText->text());
    EXPECT_EQ(chips, (std::vector<std::string>{"ladder_coin 200", "ladder_gem 1", "ladder_badge 25"}));
    world.StepSeconds(0.85);  // 1.88 s
    EXPECT_EQ(announced, 0) << "the panel hears of the claim at the end of its animation";
    world.StepSeconds(0.1);  // 1.98 s
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(service->CurrentIndex(), 5);
    EXPECT_EQ(ResourceManager::GetGoldCount(), 200);
    EXPECT_EQ(ResourceManager::GetDiamondCount(), 1);
    EXPECT_EQ(ResourceManager::GetBadgeCount(), 25);
}

TEST_F(AdLadderPanelTest, TheChainAdvanceSlidesTheStepsOnRefillsTheOldHeadAtTheEndAndLocksTheCloseButtonsMeanwhile) {
    Build();
    Open();
    std::vector<AdLadderRewardItem*> before;
    std::vector<engine::Vector2> start;
    for (size_t i = 0; i < 6; ++i) {
        before.push_back(&Active(i));
        start.push_back(At(Active(i)));
    }
    Free(*before[0]).onClick.Invoke();
    StepToGrant();
    EXPECT_FALSE(CloseButton().interactable);
    // From the grant: step k (1 to 5) slides to slot k - 1 from 0.3 + (k - 1) x 0.25 s.
    struct Probe {
        double at;
        size_t item;
        bool moved;
    };
    // Counted in whole frames of the fixed step, so the probes do not drift.
    int frames = 0;
    auto stepTo = [&](double t) {
        const int target = static_cast<int>(t / world.frameSeconds() + 0.5);
        world.Step(target - frames);
        frames = target;
    };
    for (const Probe p : {Probe{0.27, 1, false}, Probe{0.34, 1, true}, Probe{0.52, 2, false}, Probe{0.59, 2, true},
                          Probe{1.27, 5, false}, Probe{1.34, 5, true}}) {
        stepTo(p.at);
        EXPECT_EQ(At(*before[p.item]) != start[p.item], p.moved) << "step " << p.item << " at " << p.at;
    }
    // Past 0.8 s the new head (step 2, a video step) is claimable; the old head is back at the last
    // slot as step 7, not yet growing.
    EXPECT_TRUE(Ad(*before[1]).interactable);
    EXPECT_FLOAT_EQ(before[0]->transform().localScale().x, 0.0f);
    EXPECT_EQ(Number(*before[0]), "7");
    EXPECT_EQ(At(*before[0]), start[5]);
    EXPECT_FALSE(CloseButton().interactable);
}

TEST_F(AdLadderPanelTest, TheNewHeadTurnsClaimableAtPointEightAndTheRefillGrowsFromOnePointFiveFive) {
    Build();
    Open();
    AdLadderRewardItem& oldHead = Active(0);
    AdLadderRewardItem& second = Active(1);
    Free(oldHead).onClick.Invoke();
    StepToGrant();
    world.StepSeconds(0.75);
    EXPECT_FALSE(Ad(second).interactable);
    EXPECT_TRUE(Locked(second));
    world.StepSeconds(0.1);  // 0.85 s
    EXPECT_TRUE(Ad(second).interactable);
    EXPECT_FALSE(Locked(second));
    world.StepSeconds(0.65);  // 1.5 s
    EXPECT_FLOAT_EQ(oldHead.transform().localScale().x, 0.0f);
    world.StepSeconds(0.2);  // 1.7 s
    EXPECT_GT(oldHead.transform().localScale().x, 0.0f);
    EXPECT_FALSE(CloseButton().interactable);
    world.StepSeconds(0.45);  // 2.15 s
    EXPECT_FLOAT_EQ(oldHead.transform().localScale().x, 1.0f);
    EXPECT_TRUE(CloseButton().interactable);
    // Steps 2 to 7, the old head's object last.
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"2", "3", "4", "5", "6", "7"}));
    EXPECT_EQ(&Active(0), &second);
    EXPECT_EQ(&Active(5), &oldHead);
    EXPECT_TRUE(Locked(oldHead));
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(At(Active(i)), panel->pathSlots[i]->anchoredPosition()) << i;

    // A reset of the progress redraws the window from step 1.
    service->ResetProgress();
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_TRUE(Free(Active(0)).interactable);
}

TEST_F(AdLadderPanelTest, ASecondTapWhileAClaimRunsDoesNothing) {
    Build();
    ResourceManager::SetSkipAdTicketCount(3, "test");
    Open();
    // A free step tapped three times: one claim.
    AdLadderRewardItem& head = Active(0);
    Free(head).onClick.Invoke();
    Free(head).onClick.Invoke();
    world.StepSeconds(0.2);
    Free(head).onClick.Invoke();
    world.StepSeconds(4.5);
    EXPECT_EQ(service->CurrentIndex(), 1);
    EXPECT_EQ(ResourceManager::GetGoldCount(), 100);
    // A video step: one ticket for two taps; the next step's tap during the advance does nothing either.
    AdLadderRewardItem& videoHead = Active(0);
    Ad(videoHead).onClick.Invoke();
    Ad(videoHead).onClick.Invoke();
    StepToGrant();
    EXPECT_EQ(ResourceManager::GetSkipAdTicketCount(), 2);
    world.StepSeconds(1.0);
    Free(Active(1)).onClick.Invoke();
    world.StepSeconds(4.0);
    EXPECT_EQ(service->CurrentIndex(), 2);
    EXPECT_EQ(ResourceManager::GetDiamondCount(), 0);
}

TEST_F(AdLadderPanelTest, AVideoThatIsNotCompletedChangesNothingAndTheStepStaysClaimable) {
    Build(1);
    Open();
    AdLadderRewardItem& head = Active(0);
    ASSERT_TRUE(Ad(head).interactable);
    Ad(head).onClick.Invoke();  // no ticket, no ad ready
    world.StepSeconds(3.0);
    EXPECT_EQ(service->CurrentIndex(), 1);
    EXPECT_TRUE(CloseButton().interactable);
    EXPECT_FALSE(head.claimedImage->activeSelf());
    EXPECT_FLOAT_EQ(Ad(head).transform().localScale().x, 1.0f);
    EXPECT_FALSE(panel->IsClaimInProgress());
    // With a ticket the same button claims.
    ResourceManager::SetSkipAdTicketCount(1, "test");
    Ad(head).onClick.Invoke();
    StepToGrant();
    EXPECT_EQ(service->CurrentIndex(), 2);
}

TEST_F(AdLadderPanelTest, AClaimCutShortByClosingThePanelStillGrantsOnceAndTheNextOpeningShowsTheNextSteps) {
    Build();
    Open();
    Free(Active(0)).onClick.Invoke();
    world.StepSeconds(0.5);
    panel->gameObject().SetActive(false);
    EXPECT_EQ(service->CurrentIndex(), 1);
    EXPECT_EQ(ResourceManager::GetGoldCount(), 100);
    world.StepSeconds(3.0);
    EXPECT_EQ(service->CurrentIndex(), 1);
    EXPECT_EQ(ResourceManager::GetGoldCount(), 100);
    Open();
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"2", "3", "4", "5", "6", "7"}));
    EXPECT_TRUE(CloseButton().interactable);
    EXPECT_FALSE(panel->IsClaimInProgress());
    for (size_t i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(Active(i).transform().localScale().x, 1.0f) << i;
    EXPECT_TRUE(Ad(Active(0)).interactable);
}

TEST_F(AdLadderPanelTest, AWindowOfOneRefillsTheHeadInPlace) {
    Build();
    Open();
    Chain(R"({"displayCount":1,"rewards":[{"coins":10},{"coins":20},{"gems":3}]})");
    ASSERT_EQ(panel->ActiveItems().size(), 1u);
    AdLadderRewardItem& head = Active(0);
    const engine::Vector2 slot = At(head);
    Free(head).onClick.Invoke();
    StepToGrant();
    world.StepSeconds(1.0);
    world.StepSeconds(0.3);
    EXPECT_EQ(&Active(0), &head);
    EXPECT_EQ(Number(head), "2");
    EXPECT_EQ(head.amountText->text(), "20");
    EXPECT_EQ(At(head), slot);
    EXPECT_FLOAT_EQ(head.transform().localScale().x, 1.0f);
    EXPECT_TRUE(Free(head).interactable);
    EXPECT_TRUE(CloseButton().interactable);
    Free(head).onClick.Invoke();
    StepToGrant();
    EXPECT_EQ(ResourceManager::GetGoldCount(), 30);
}

TEST_F(AdLadderPanelTest, ALockedStepVibratesASingleRewardsInfoVibratesAndAVaultsInfoTogglesTheBubble) {
    Build();
    Open();
    Active(2).lockedTapCatcher->onClick.Invoke();
    Active(0).infoButton->onClick.Invoke();
    EXPECT_EQ(haptics->events.size(), 2u);
    EXPECT_EQ(service->CurrentIndex(), 0);

    AdLadderRewardBubble& bubble = *Active(4).rewardBubble;
    Active(4).infoButton->onClick.Invoke();
    EXPECT_TRUE(bubble.IsShown());
    EXPECT_TRUE(bubble.gameObject().activeSelf());
    std::vector<std::string> pairs;
    std::vector<engine::Vector2> places;
    for (const auto& pair : bubble.rewardIcons) {
        if (!pair->gameObject().activeSelf()) continue;
        pairs.push_back(pair->rewardIcon->sprite + " " + pair->countText->text());
        places.push_back(engine::RectTransform::Of(pair->gameObject())->anchoredPosition());
    }
    EXPECT_EQ(pairs, (std::vector<std::string>{"ladder_coin 200", "ladder_gem 1", "ladder_badge 25"}));
    EXPECT_EQ(places, (std::vector<engine::Vector2>{{-100, 100}, {100, 100}, {0, -100}}));
    world.StepSeconds(1.0);
    Active(4).infoButton->onClick.Invoke();
    EXPECT_FALSE(bubble.IsShown());
    world.StepSeconds(0.4);
    EXPECT_FALSE(bubble.gameObject().activeSelf());
    // Left alone it hides itself after 2 s.
    Active(4).infoButton->onClick.Invoke();
    world.StepSeconds(1.9);
    EXPECT_TRUE(bubble.IsShown());
    world.StepSeconds(0.5);
    EXPECT_FALSE(bubble.IsShown());
    EXPECT_FALSE(bubble.gameObject().activeSelf());
}

// The panel closed while the bubble is up, or while it slides away, takes the bubble with it: the
// next opening shows none, and the bubble works as before.
TEST_F(AdLadderPanelTest, ClosingThePanelTakesTheBubbleDownForTheNextOpening) {
    Build();
    Open();
    AdLadderRewardBubble& bubble = *Active(4).rewardBubble;
    engine::RectTransform& content = *bubble.contentRect;
    const float hiddenY = content.anchoredPosition().y;
    for (const bool slidingAway : {false, true}) {
        SCOPED_TRACE(slidingAway ? "sliding away" : "shown");
        Active(4).infoButton->onClick.Invoke();
        world.StepSeconds(0.1);
        if (slidingAway) Active(4).infoButton->onClick.Invoke();
        CloseButton().onClick.Invoke();
        world.StepSeconds(1.0);
        ASSERT_FALSE(panel->gameObject().activeSelf());
        panel->Show();
        world.StepSeconds(0.5);
        EXPECT_FALSE(bubble.IsShown());
        EXPECT_FALSE(bubble.gameObject().activeSelf());
        EXPECT_FLOAT_EQ(content.anchoredPosition().y, hiddenY);
    }
    Active(4).infoButton->onClick.Invoke();
    world.StepSeconds(0.5);
    EXPECT_TRUE(bubble.IsShown());
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0.0f);
    world.StepSeconds(2.0);
    EXPECT_FALSE(bubble.gameObject().activeSelf());
}

TEST_F(AdLadderPanelTest, TheVideoButtonShowsTheTicketWhileOneIsHeld) {
    ResourceManager::SetSkipAdTicketCount(1, "test");
    Build(1);
    Open();
    EXPECT_EQ(Active(0).adButtonIcon->sprite, "ladder_skip_ticket");
    ResourceManager::SetSkipAdTicketCount(-1, "test");
    panel->RefreshUI();
    EXPECT_EQ(Active(0).adButtonIcon->sprite, "ladder_watch_video");
}

TEST_F(AdLadderPanelTest, TheMenuBadgeHidesOnTheFirstTapForTheRestOfTheRun) {
    GameObject& page = engine::UIBuilder::CreateCanvas("Canvas").gameObject();
    MainSceneNew::BuildAdLadderButton(page);
    GameObject& button = *page.Find("AdLadderButton");
    GameObject& dot = *button.Find("Badge");
    EXPECT_TRUE(dot.activeSelf());
    button.GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(dot.activeSelf());
    // Any badge shown again in this run stays hidden; a new run shows it.
    button.SetActive(false);
    dot.SetActive(true);
    button.SetActive(true);
    EXPECT_FALSE(dot.activeSelf());
    AdLadderNotificationBadge::ResetSessionState();
    button.GetComponent<AdLadderNotificationBadge>()->Refresh();
    EXPECT_TRUE(dot.activeSelf());
}

}  // namespace

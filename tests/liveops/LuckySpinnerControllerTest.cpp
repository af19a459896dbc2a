// The lucky spinner in its shipped popup: the cooldown and its countdown, a spin from click to
// grant, each reward type's grant, and the wheel's turn, ticks and pin; the button's gate and badge.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/servertime/ZeltaDateUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/currency/ResourceManager.h"
#include "flow/popups/PopupManager.h"
#include "flow/scenes/LuckySpinnerContent.h"
#include "liveops/LuckySpinnerController.h"
#include "liveops/LuckySpinnerMainButtonGate.h"
#include "liveops/LuckySpinnerNotificationBadge.h"
#include "liveops/LuckySpinnerRemoteOverrides.h"
#include "liveops/LuckySpinnerRewardPopup.h"
#include "liveops/LuckySpinnerSegment.h"
#include "liveops/LuckySpinnerWheel.h"
#include "liveops/SpinnerSegmentCodec.h"
#include "persistence/DataModel.h"
#include "services/ServicesFixture.h"

using namespace services_test;
using engine::TimeSpan;
using ZeltaSDK::DataModel;

namespace {

// Every segment 100 gold: whichever wins, the grant is known.
constexpr const char* kHundredGold =
    R"({"tiers":[{"picksPerDay":4,"rewards":[{"type":0,"amount":100,"weight":1}]},)"
    R"({"picksPerDay":2,"rewards":[{"type":0,"amount":100,"weight":1}]},)"
    R"({"picksPerDay":1,"rewards":[{"type":0,"amount":100,"weight":1}]},)"
    R"({"picksPerDay":1,"rewards":[{"type":0,"amount":100,"weight":1}]}]})";

// Builds a reward for the case tables. The weight defaults to 1 because it matters to the codec
// test alone.
SpinnerReward Reward(SpinnerRewardType type, int32_t amount, int32_t weight = 1) {
    SpinnerReward reward;
    reward.type = type;
    reward.amount = amount;
    reward.weight = weight;
    return reward;
}

// Fixture that builds the shipped popup and its main-page button, then keeps references to their
// parts. Tests set the stored spin time or the remote overrides, open the popup and drive it
// through its button or handlers. Time moves by stepping the world, so cooldowns of many hours
// need no waiting.
class LuckySpinnerTest : public ServicesTest {
protected:
    LuckySpinnerTest() {
        AmplitudeManager::InitSDK("k", "");
        // The table is in place before the popup is built and shown, so the wheel is filled from
        // it and not from the built-in rewards.
        LuckySpinnerRemoteOverrides::TableJson = kHundredGold;
        // Built inactive and then shown, as a scene load wakes its objects only once they are wired.
        engine::Canvas& canvas = engine::UIBuilder::CreateCanvas("Canvas");
        canvas.gameObject().SetActive(false);
        auto& popups = canvas.gameObject().AddComponent<PopupManager>();
        MainSceneNew::BuildLuckySpinner(canvas.gameObject(), popups);
        // The button lives on its own object, outside the popup, as it belongs to the main page.
        // It too is inactive while it is put together.
        page = world.CreateObject("Page");
        page->SetActive(false);
        MainSceneNew::AddLuckySpinnerButton(*page);
        // The popup wakes before the page, so the spinner is there when the button's gate and
        // badge start.
        canvas.gameObject().SetActive(true);
        page->SetActive(true);
        root = canvas.gameObject().Find("LuckySpinner");
        spinner = root->GetComponent<LuckySpinnerController>();
        wheel = spinner->wheel.Get();
        gate = page->Find("LuckySpinnerGate")->GetComponent<LuckySpinnerMainButtonGate>();
        badge = page->Find("LuckySpinnerGate")->GetComponent<LuckySpinnerNotificationBadge>();
    }

    engine::DateTime Now() const { return Zelta::Utils::ZeltaDateUtils::GetServerTime(); }
    // Stores a last spin that lies the given time back on the server clock, the same clock Now()
    // reads, so the remaining cooldown is exact to the second.
    void SpunAgo(TimeSpan ago) { DataModel::LuckySpinnerLastSpinTime().SetValue(Now() - ago); }
    // A path that does not exist reads as not shown, and so does an active object under an
    // inactive parent.
    bool Shown(const char* path) const {
        engine::GameObject* go = root->Find(path);
        return go && go->activeInHierarchy();
    }
    std::string CountdownText() const { return root->Find("Content/Countdown/Text")->GetComponent<engine::UIText>()->text(); }
    // Spins and lets the wheel land.
    void SpinToLanding() {
        spinner->spinButton->onClick.Invoke();
        ASSERT_TRUE(world.StepUntil([&] { return DataModel::LuckySpinnerSpinCount().Value() > 0; }, 600));
    }

    engine::Ref<engine::GameObject> root, page;
    engine::Ref<LuckySpinnerController> spinner;
    engine::Ref<LuckySpinnerWheel> wheel;
    engine::Ref<LuckySpinnerMainButtonGate> gate;
    engine::Ref<LuckySpinnerNotificationBadge> badge;
};

TEST_F(LuckySpinnerTest, ASpinIsAvailableOnceTheCooldownHasPassedAndTheCountdownShowsHoursMinutesSeconds) {
    // An empty remoteHours means no remote value was sent, which is different from a remote 0:
    // both end up at the editor's hours, but by different routes.
    struct Case {
        const char* name;
        std::optional<float> remoteHours;
        float editorHours;
        std::optional<TimeSpan> spunAgo;  // none: never spun
        bool available;
        std::string countdown;
    };
    // The text shows what is left of the cooldown, with whole days dropped: 30 hours less 4 is 26,
    // shown as 02:00:00. A remote value counts from above 0, so 2 hours less 1 leaves 01:00:00,
    // while 0 and -5 leave the editor's 24 in force. At exactly 24 hours nothing is left and the
    // spin is available.
    const std::vector<Case> cases = {
        {"never spun", std::nullopt, 24.0f, std::nullopt, true, ""},
        {"exactly 24 hours", std::nullopt, 24.0f, TimeSpan(24, 0, 0), true, ""},
        {"one second left", std::nullopt, 24.0f, TimeSpan(23, 59, 59), false, "00:00:01"},
        {"a 30-hour cooldown shows no days", std::nullopt, 30.0f, TimeSpan(4, 0, 0), false, "02:00:00"},
        {"a remote 0 keeps the editor's hours", 0.0f, 24.0f, TimeSpan(23, 0, 0), false, "01:00:00"},
        {"a negative remote keeps the editor's hours", -5.0f, 24.0f, TimeSpan(23, 0, 0), false, "01:00:00"},
        {"a remote 2 hours", 2.0f, 24.0f, TimeSpan(1, 0, 0), false, "01:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LuckySpinnerRemoteOverrides::CooldownHours = c.remoteHours;
        spinner->cooldownHours = c.editorHours;
        // The minimum date stands for "never spun". It has to be written in each such row, since
        // the rows share one store.
        if (c.spunAgo) SpunAgo(*c.spunAgo);
        else DataModel::LuckySpinnerLastSpinTime().SetValue(engine::DateTime::MinValue());
        // Opened after the settings and the spin time are set, because the button and the
        // countdown are expected to be right as soon as the popup shows.
        spinner->ShowPopup();
        EXPECT_EQ(spinner->spinButton->interactable, c.available);
        EXPECT_EQ(Shown("Content/Countdown"), !c.available);
        EXPECT_EQ(spinner->_lastCountdownToken, c.countdown);
        if (!c.available) {
            EXPECT_EQ(CountdownText(), "NEXT SPIN IN " + c.countdown);
        }
        // Closed again so that the next row opens it afresh with its own cooldown.
        spinner->OnCloseButtonEvent();
    }
}

TEST_F(LuckySpinnerTest, ASpinRecordsItselfAtTheLandingAndItsRewardIsGrantedOnceWhicheverWayThePopupEnds) {
    // Each row ends the popup in another way after the same spin, and the check after it is the
    // same: 100 gold, neither 0 nor 200.
    struct Case {
        const char* name;
        std::function<void(LuckySpinnerController&)> end;
        bool spinnerClosed;
    };
    const std::vector<Case> cases = {
        {"confirmed", [](LuckySpinnerController& s) { s.rewardPopup->okButton->onClick.Invoke(); }, true},
        {"closed", [](LuckySpinnerController& s) { s.OnCloseButtonEvent(); }, true},
        {"sent to the background, then confirmed",
         [](LuckySpinnerController& s) {
             // Going to the background grants at once, since the app may not come back. The
             // confirmation that follows then finds nothing left to grant, which the total of 100
             // after the row proves.
             s.OnApplicationPause(true);
             EXPECT_EQ(DataModel::GoldCount().Value(), 100) << "granted at the pause";
             s.OnApplicationPause(false);
             s.rewardPopup->okButton->onClick.Invoke();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A full reset per row; without it the cooldown of the previous spin would block this one,
        // and the spin count would already be above 0 when the wait looks at it.
        DataModel::GoldCount().SetValue(0);
        DataModel::LuckySpinnerSpinCount().SetValue(0);
        DataModel::LuckySpinnerLastSpinTime().SetValue(engine::DateTime::MinValue());
        int changes = 0;
        const auto listener = LuckySpinnerController::SpinAvailabilityChanged.AddListener([&] { ++changes; });
        spinner->ShowPopup();
        // Opening the popup may report a change of its own. Counting restarts here so that the
        // landing's single report is what gets checked.
        changes = 0;
        spinner->spinButton->onClick.Invoke();
        spinner->spinButton->onClick.Invoke();  // a second click while it turns is ignored
        EXPECT_FALSE(spinner->spinButton->interactable);
        EXPECT_EQ(DataModel::LuckySpinnerSpinCount().Value(), 0) << "nothing is recorded before the landing";
        // The count is written at the landing, so it serves as the signal that the wheel has
        // stopped.
        ASSERT_TRUE(world.StepUntil([&] { return DataModel::LuckySpinnerSpinCount().Value() > 0; }, 600));
        EXPECT_EQ(DataModel::LuckySpinnerSpinCount().Value(), 1);
        // The wait ends in the frame of the landing, so the stored time still equals the current
        // server time. A time taken at the click would be older by the length of the spin.
        EXPECT_EQ(DataModel::LuckySpinnerLastSpinTime().Value(), Now());
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(Shown("RewardPopup/Panel"));
        EXPECT_EQ(root->Find("RewardPopup/Panel/Box/Slot0/Amount")->GetComponent<engine::UIText>()->text(), "+100");
        EXPECT_TRUE(Shown("Content/Countdown"));
        // The reward is shown before it is given: the landing records the spin, while the gold
        // waits for the popup to end.
        EXPECT_EQ(DataModel::GoldCount().Value(), 0) << "granted when the popup ends";
        c.end(*spinner);
        EXPECT_EQ(DataModel::GoldCount().Value(), 100);
        EXPECT_EQ(root->activeSelf(), !c.spinnerClosed);
        // The listener refers to this row's own counter, so it is removed before that counter goes
        // out of scope.
        LuckySpinnerController::SpinAvailabilityChanged.RemoveListener(listener);
    }
}

TEST_F(LuckySpinnerTest, EachRewardTypeGrantsItsCurrencyOrItemAndNothingForNoAmount) {
    // The read function fetches the balance the reward should end up in, either a currency or an
    // entry of OwnedGameItems, where the index is the item's place: 4 for the spray, 1 for the
    // helicopter, 0 for the motorcycle, 2 for the teaser.
    struct Case {
        SpinnerReward reward;
        std::function<int32_t()> read;
        int32_t expected;
    };
    // The rows share their balances, so the order matters. The last two give 0 coins and -2 sprays
    // and expect the 30 and the 3 left by earlier rows; a negative amount must not take anything
    // away.
    const std::vector<Case> cases = {
        {Reward(SpinnerRewardType::Coin, 30), [] { return ResourceManager::GetGoldCount(); }, 30},
        {Reward(SpinnerRewardType::Gem, 4), [] { return ResourceManager::GetDiamondCount(); }, 4},
        {Reward(SpinnerRewardType::Badge, 12), [] { return ResourceManager::GetBadgeCount(); }, 12},
        {Reward(SpinnerRewardType::AdSkipTicket, 2), [] { return ResourceManager::GetSkipAdTicketCount(); }, 2},
        {Reward(SpinnerRewardType::Spray, 3), [] { return DataModel::OwnedGameItems().Item(4); }, 3},
        {Reward(SpinnerRewardType::Helicopter, 1), [] { return DataModel::OwnedGameItems().Item(1); }, 1},
        {Reward(SpinnerRewardType::Motorcycle, 2), [] { return DataModel::OwnedGameItems().Item(0); }, 2},
        {Reward(SpinnerRewardType::Teaser, 5), [] { return DataModel::OwnedGameItems().Item(2); }, 5},
        {Reward(SpinnerRewardType::Coin, 0), [] { return ResourceManager::GetGoldCount(); }, 30},
        {Reward(SpinnerRewardType::Spray, -2), [] { return DataModel::OwnedGameItems().Item(4); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reward.type));
        // Called directly, without a spin, so the reward type is chosen by the row and not by the
        // draw.
        spinner->DeliverRewardWithFeedback(&c.reward);
        EXPECT_EQ(c.read(), c.expected);
    }
}

TEST_F(LuckySpinnerTest, WithoutAWheelViewASpinIsRefusedWithAnErrorAndNothingIsRecorded) {
    spinner->ShowPopup();
    // Taken away after opening, so the button is already enabled and the click reaches the spin
    // itself.
    spinner->wheel.Reset();
    world.logs().Clear();
    spinner->spinButton->onClick.Invoke();
    // Time enough for anything delayed to show up; without it a late recording would be missed.
    world.StepSeconds(5.0);
    EXPECT_EQ(DataModel::LuckySpinnerSpinCount().Value(), 0);
    EXPECT_EQ(DataModel::LuckySpinnerLastSpinTime().Value(), engine::DateTime::MinValue());
    EXPECT_FALSE(spinner->_pendingReward);
    // The log was cleared just before the click, so this single error comes from the refused spin.
    EXPECT_EQ(world.logs().Texts(engine::LogLevel::Error).size(), 1u);
    // A refused spin does not use up the turn: no cooldown has started.
    EXPECT_TRUE(spinner->ComputeCanSpin());
}

TEST_F(LuckySpinnerTest, TheWheelTurnsClockwiseBySixTurnsAndLessThanOneToPutTheWinnerUnderThePin) {
    // The expected turn is given as the text the wheel logs, and the end rotation in degrees from
    // 0 to 360.
    struct Case {
        int32_t index;
        int32_t landed;
        std::string totalDelta;
        float endRotation;
    };
    // Views at 0, 45, ... 315; the disc starts at 0 and keeps where each spin ends.
    const std::vector<Case> cases = {
        {2, 2, "totalDelta=-2250.0", 270.0f},   // view 2 at 90: target 270, delta -90
        {2, 2, "totalDelta=-2160.0", 270.0f},   // already under the pin: delta 0
        {-1, 7, "totalDelta=-2385.0", 45.0f},   // -1 wins the last view; from 270 to 45
        {10, 2, "totalDelta=-2295.0", 270.0f},  // an entry past the views lands on index mod views
    };
    spinner->ShowPopup();
    // The planned turn is read from the wheel's own log line, which is written while this switch
    // is on.
    wheel->debugLog = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        world.logs().Clear();
        // Removes the fades of the previous row, so the check at the end sees what this landing
        // did.
        wheel->ResetAllLoseFades();
        bool landed = false;
        // The turn is planned right away, before any frame is stepped, which is why the winner and
        // the log line can be checked before the landing.
        wheel->SpinTo(c.index, [&] { landed = true; });
        EXPECT_EQ(wheel->spin.winningIndex, c.landed);
        const auto lines = world.logs().Texts(engine::LogLevel::Info);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.front().find(c.totalDelta), std::string::npos) << lines.front();
        ASSERT_TRUE(world.StepUntil([&] { return landed; }, 600));
        // A tick per segment boundary the main turn passed (the wind-up's way back included).
        const float turned = -std::stof(c.totalDelta.substr(c.totalDelta.find('=') + 1)) + wheel->windUpAngleDegrees;
        EXPECT_NEAR(wheel->spin.lastTicks, turned / 45.0f, 1.5f);
        // Normalized first, because the disc has made several whole turns: -2250 and 270 are the
        // same direction.
        EXPECT_NEAR(LuckySpinnerWheel::NormalizeAngle(wheel->wheelTransform->localEulerAngles().z), c.endRotation, 0.01f);
        // The losers are faded, the winner is not.
        for (int32_t v = 0; v < wheel->SegmentCount(); ++v)
            EXPECT_EQ(wheel->segments[v]->loseFadeOverlay->gameObject().activeSelf(), v != c.landed) << v;
    }
}

TEST_F(LuckySpinnerTest, EveryBoundaryPassedInAFrameTicksThePinOnceAndThePinSettlesBack) {
    spinner->ShowPopup();
    LuckySpinnerWheel::SpinState& spin = wheel->spin;
    // The state is filled in by hand and no spin is started, so one TickStep can be checked alone
    // with a known number of boundaries behind it.
    spin = {};
    spin.segDeg = 45.0f;
    spin.firstCrossingOffset = 0.0f;
    spin.tickInit = true;
    // Set to the disc's present angle, so this step adds no turn of its own to the accumulated
    // one.
    spin.lastRot = LuckySpinnerWheel::NormalizeAngle(wheel->wheelTransform->localEulerAngles().z);
    // The first boundary lies at 0, so 404 degrees have passed 0, 45 and so on up to 360, which
    // makes nine; the next, at 405, is one degree away.
    spin.accumulated = 9 * 45.0f - 1.0f;  // nine boundaries behind, none counted yet
    wheel->TickStep();
    EXPECT_EQ(spin.lastTicks, 9);
    // Each boundary adds its own kick of -220, so a slow frame that passes nine at once gives
    // -1980 and loses none of them.
    EXPECT_FLOAT_EQ(wheel->_pinVelocity, 9 * -220.0f);
    EXPECT_TRUE(wheel->_pinPhysicsActive);
    world.StepSeconds(3.0);
    EXPECT_FALSE(wheel->_pinPhysicsActive);
    // Compared exactly and not within a tolerance: the pin has to come to rest at 0 itself, or a
    // small tilt would remain after each spin.
    EXPECT_EQ(wheel->pinTransform->localEulerAngles().z, 0.0f);
}

TEST_F(LuckySpinnerTest, TheGateShowsTheLockBelowTheThresholdAndTheButtonFromTheNextFrameAtIt) {
    // The level is compared with the threshold inclusively: 4 is below 5 and locked, 5 itself is
    // enough. A frame is stepped after each change because the gate follows the stored level from
    // frame to frame.
    DataModel::LuckySpinnerShowLevelIndex().SetValue(5);
    DataModel::CurrentLevel().SetValue(4);
    world.Step();
    EXPECT_FALSE(gate->content->activeSelf());
    EXPECT_TRUE(gate->lockOverlay->activeSelf());
    DataModel::CurrentLevel().SetValue(5);
    world.Step();
    EXPECT_TRUE(gate->content->activeSelf());
    EXPECT_FALSE(gate->lockOverlay->activeSelf());
}

TEST_F(LuckySpinnerTest, TheBadgeShowsWhileASpinIsAvailableAndWaitsForTheCooldownToEnd) {
    // No spin has been stored yet, so the badge is on from the start.
    EXPECT_TRUE(badge->badgeObject->activeSelf());
    SpunAgo(TimeSpan(23, 0, 0));
    // Writing the spin time does not tell the badge anything by itself; the event does, as it
    // would after a real landing.
    LuckySpinnerController::SpinAvailabilityChanged.Invoke();
    EXPECT_FALSE(badge->badgeObject->activeSelf());
    // Frames of a minute each: 23 hours plus 59 minutes is still one minute short of the 24 hours,
    // so the badge stays off. Three more frames pass the end with some margin, and no event is
    // sent this time, so the badge has to notice it alone.
    for (int minute = 0; minute < 59; ++minute) world.StepFrame(60.0);
    EXPECT_FALSE(badge->badgeObject->activeSelf());
    for (int minute = 0; minute < 3; ++minute) world.StepFrame(60.0);
    EXPECT_TRUE(badge->badgeObject->activeSelf());
}

TEST(LuckySpinnerTexts, SegmentsAndThePopupShowCurrenciesAndItemsEachTheirWay) {
    // Items read as a count, "x3", in both places. Currencies read as a plain number on the wheel
    // and with a plus sign in the popup, where they are a gain.
    struct Case {
        SpinnerReward reward;
        std::string segment, popup;
    };
    const std::vector<Case> cases = {
        {Reward(SpinnerRewardType::Spray, 1), "x1", "x1"},
        {Reward(SpinnerRewardType::Helicopter, 3), "x3", "x3"},
        {Reward(SpinnerRewardType::Coin, 250), "250", "+250"},
        {Reward(SpinnerRewardType::Badge, 7), "7", "+7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LuckySpinnerSegment::FormatAmount(c.reward), c.segment);
        EXPECT_EQ(LuckySpinnerRewardPopup::FormatAmount(c.reward), c.popup);
    }
    // No reward at all and a reward of amount 0 both give an empty list, so nothing is drawn for
    // them.
    EXPECT_TRUE(LuckySpinnerSegment::BuildEntries(nullptr, nullptr).empty());
    const SpinnerReward none = Reward(SpinnerRewardType::Coin, 0);
    EXPECT_TRUE(LuckySpinnerRewardPopup::BuildEntries(&none, nullptr).empty());
}

TEST(SpinnerSegmentCodec, PacksTypeAmountAndWeightClampedAndReadsThemBack) {
    // The row holds what goes in and what should come back, which differ where a value does not
    // fit.
    struct Case {
        SpinnerReward reward;
        SpinnerRewardType type;
        int32_t amount, weight;
    };
    // The amount is capped at 1048575, which is 2^20 - 1, and the weight at 255, which is 2^8 - 1,
    // so 3000000 and 999 come back as those limits. Negative values become 0. Clamping keeps an
    // oversized amount from spilling into the other packed fields.
    const std::vector<Case> cases = {
        {Reward(SpinnerRewardType::Teaser, 5000, 200), SpinnerRewardType::Teaser, 5000, 200},
        {Reward(SpinnerRewardType::Gem, 3000000, 999), SpinnerRewardType::Gem, 1048575, 255},
        {Reward(SpinnerRewardType::Badge, -4, -1), SpinnerRewardType::Badge, 0, 0},
    };
    for (const Case& c : cases) {
        const int32_t packed = SpinnerSegmentCodec::Encode(&c.reward);
        // The badge row has amount 0 and weight 0 and still counts as valid, because its type is
        // kept in the packed value.
        ASSERT_TRUE(SpinnerSegmentCodec::IsValid(packed));
        const SpinnerRewardRef back = SpinnerSegmentCodec::Decode(packed);
        // Decode may return nothing, so this stops the test before the result is read.
        ASSERT_TRUE(back);
        EXPECT_EQ(back->type, c.type);
        EXPECT_EQ(back->amount, c.amount);
        EXPECT_EQ(back->weight, c.weight);
    }
    // The same zeros as in the badge row, but with the coin type, are not valid: such a segment
    // cannot be told from an empty one. A packed 0 likewise decodes to no reward.
    const SpinnerReward empty = Reward(SpinnerRewardType::Coin, 0, 0);
    EXPECT_FALSE(SpinnerSegmentCodec::IsValid(SpinnerSegmentCodec::Encode(&empty)));
    EXPECT_FALSE(SpinnerSegmentCodec::Decode(0));
}

}  // namespace

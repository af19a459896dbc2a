/*
 * Drives the boosts through a clock the tests move by hand, then checks the stored end times, the
 * messages on the bus, the pending warnings and the log. A started boost writes its end time and
 * schedules a warning; stepping the world past that end resets the time and announces it. The
 * second half covers the offers: a level's end goes through the level gates, whose spent flags are
 * saved, and a resulting offer reaches the popup queue after a delay. Saved values and the
 * notification service outlive a single manager, so tests that loop or use a bare trigger clear
 * them first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/math/Random.h"
#include "flow/boosts/BoostTriggerConfig.h"
#include "flow/boosts/LevelGateBoostTrigger.h"
#include "flow/BoostsFixture.h"
#include "support/ProcessReset.h"

using namespace boosts_test;
using engine::TimeSpan;
using sdk::notifications::LocalNotificationService;
using Zelta::SDK::Notification::NotificationTrigger;

namespace {

// Pending warnings are recognised by these two identifiers. The stale warnings in the rebuild test
// are filed under the same pair, so that a new manager has to replace or remove them.
constexpr const char* kCoinWarning = "airport-BoostCoinExpiresIn10Min-0";
constexpr const char* kExpWarning = "airport-BoostExpExpiresIn10Min-0";

TEST_F(BoostsTest, ABoostRunsThirtyMinutesThenEndsOnceAndFallsBackToOne) {
    auto& manager = CreateManager();
    EXPECT_EQ(BoostManager::CoinMultiplier(), 1);
    manager.StartBoost(BoostType::Coin);

    // The whole state of a boost is its end time; multiplier and remaining time follow from it.
    // 1800 s is thirty minutes, and starting one boost leaves the other at a multiplier of 1 with
    // zero time left.
    EXPECT_EQ(DataModel::CoinBoostEndUtc().Value(), At(1800));
    EXPECT_EQ(BoostManager::CoinMultiplier(), 2);
    EXPECT_EQ(BoostManager::ExpMultiplier(), 1);
    EXPECT_EQ(BoostManager::CoinRemaining(), TimeSpan::FromSeconds(1800));
    EXPECT_EQ(BoostManager::ExpRemaining(), TimeSpan::Zero());
    // The warning fires 600 s before the end: 1200 s from now, with the English texts.
    ASSERT_EQ(service->Pending().size(), 1u);
    EXPECT_EQ(service->Pending()[0].identifier, kCoinWarning);
    EXPECT_EQ(service->Pending()[0].timeInterval, 1200.0);
    EXPECT_EQ(service->Pending()[0].title, "2x Coin Boost");
    EXPECT_EQ(service->Pending()[0].body, "Your 2x Coin Boost expires in 10 minutes!");

    // Half a second before the end the boost must still count and no end may have been announced,
    // which rules out rounding the remaining time down to zero too early.
    Advance(1799.5);
    EXPECT_TRUE(BoostManager::IsCoinBoostActive());
    EXPECT_EQ(bus.messages, (std::vector<std::string>{"started 1"}));

    Advance(0.5);  // exactly the end: no longer later than now
    EXPECT_FALSE(BoostManager::IsCoinBoostActive());
    EXPECT_EQ(BoostManager::CoinMultiplier(), 1);
    // The minimum date stands for "no boost", so an ended boost reads the same as one that never
    // ran.
    EXPECT_EQ(DataModel::CoinBoostEndUtc().Value(), DateTime::MinValue());
    // The extra steps give the manager a chance to announce the end again; the message list must
    // still hold one "ended".
    world.Step(3);
    EXPECT_EQ(bus.messages, (std::vector<std::string>{"started 1", "ended 1"}));
}

// The jump lands one second past the 1800 s end and skips the moment, 1200 s in, when the warning
// was due. It would therefore stay pending unless the manager cancels it on ending the boost.
TEST_F(BoostsTest, AnEndedBoostDropsItsWarningEvenWhenTheClockJumpsPastIt) {
    auto& manager = CreateManager();
    manager.StartBoost(BoostType::Exp);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Warnings()[0].first, kExpWarning);
    EXPECT_EQ(service->Pending()[0].title, "2x EXP Boost");
    // The server clock moves on without the device (a resync): the warning was never delivered.
    Zelta::Utils::ZeltaDateUtils::SyncToServer(At(1801));
    world.Step();
    EXPECT_TRUE(Warnings().empty());
    EXPECT_EQ(bus.messages, (std::vector<std::string>{"started 2", "ended 2"}));
}

// The restart comes at 600 s, so the new end is 600 + 1800 = 2400. The old warning must be
// replaced, since it would fire 600 s too early for the new end. A restart announces "started"
// again, with no "ended" between.
TEST_F(BoostsTest, StartingARunningBoostRestartsItFromNowWithOneWarning) {
    auto& manager = CreateManager();
    manager.StartBoost(BoostType::Coin);
    Advance(600);
    manager.StartBoost(BoostType::Coin);
    EXPECT_EQ(DataModel::CoinBoostEndUtc().Value(), At(2400));  // not 3600: restarted, not extended
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Warnings()[0], (std::pair<std::string, double>{kCoinWarning, 1200.0}));
    EXPECT_EQ(bus.messages, (std::vector<std::string>{"started 1", "started 1"}));
}

TEST_F(BoostsTest, StartingNoBoostChangesNothing) {
    auto& manager = CreateManager();
    manager.StartBoost(BoostType::None);
    EXPECT_TRUE(Warnings().empty());
    EXPECT_TRUE(bus.messages.empty());
    EXPECT_EQ(DataModel::ExpBoostEndUtc().Value(), DateTime::MinValue());
    EXPECT_EQ(DataModel::CoinBoostEndUtc().Value(), DateTime::MinValue());
}

TEST_F(BoostsTest, AtCreationTheWarningsAreRebuiltFromThePersistedEndTimes) {
    struct Case {
        double coinLeft, expLeft;  // seconds left at creation; <= 0 means ended
        std::vector<std::pair<std::string, double>> warnings;
    };
    // The delay is the time left minus 600 s: 1500 gives 900 and 900 gives 300. Exactly 600 would
    // give a delay of zero and counts as too late. The vectors are compared in order, so the 300 s
    // warning stands before the 900 s one.
    const Case cases[] = {
        {1800, -1, {{kCoinWarning, 1200.0}}},
        {1500, 900, {{kExpWarning, 300.0}, {kCoinWarning, 900.0}}},
        {599, 600, {}},  // ten minutes or less left: no warning, and the stale one is gone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coinLeft);
        service->CancelAllScheduledNotifications();
        // A stale warning from an earlier run for each boost.
        for (const char* id : {kCoinWarning, kExpWarning})
            service->Schedule({id, "old", "old", {5000.0, false}}, [](auto) {});
        // Zero or less is stored as the minimum date, not as a time in the past; a past end time
        // still in the save has a test of its own below.
        DataModel::CoinBoostEndUtc().SetValue(c.coinLeft > 0 ? At(c.coinLeft) : DateTime::MinValue());
        DataModel::ExpBoostEndUtc().SetValue(c.expLeft > 0 ? At(c.expLeft) : DateTime::MinValue());
        auto& manager = CreateManager();
        EXPECT_EQ(Warnings(), c.warnings);
        // Destroyed at once rather than at the end of a frame, so that the next row's manager is
        // created with no other one alive.
        engine::Object::DestroyImmediate(&manager.gameObject());
    }
}

// The stored end is 5 s ago, not the minimum date, so the manager does find a boost to end. Two
// steps give it time to send a message, and none may come: the player saw no boost running in this
// run.
TEST_F(BoostsTest, ABoostThatRanOutBetweenRunsEndsWithoutAnnouncement) {
    DataModel::CoinBoostEndUtc().SetValue(At(-5));
    CreateManager();
    world.Step(2);
    EXPECT_TRUE(bus.messages.empty());
    EXPECT_EQ(BoostManager::CoinMultiplier(), 1);
}

// A device whose cancel call fails.
class FailingCancelService : public LocalNotificationService {
public:
    void CancelScheduledNotification(const std::string&) override { throw std::runtime_error("service gone"); }
};

// No manager is created, because the cancellation is static. An exception escaping from either
// call would fail the test. The log is checked between the calls, so the single line counted at
// the end comes from the second one, made with the switch on.
TEST_F(BoostsTest, AFailedCancellationIsSwallowedAndLoggedOnlyUnderTheDeveloperSwitch) {
    sdk::notifications::NotificationService::SetInstance(std::make_shared<FailingCancelService>());
    const char* line = "BoostManager.CancelPendingNotification(BoostCoinExpiresIn10Min) failed: service gone";
    BoostManager::CancelPendingNotification(NotificationTrigger::BoostCoinExpiresIn10Min);
    EXPECT_FALSE(world.logs().Contains(line));
    DataModel::CanLogNoti().SetValue(true);
    BoostManager::CancelPendingNotification(NotificationTrigger::BoostCoinExpiresIn10Min);
    EXPECT_EQ(world.logs().Count(line), 1u);
}

// ---- the offer gates ------------------------------------------------------------------------------

TEST(LevelGateBoostTrigger, EachGateIsSpentOnceWhenReached) {
    struct Case {
        const char* name;
        bool anyActive;
        std::vector<int> levels;
        std::vector<bool> offered;  // per evaluation: a boost (true) or None (false)
        bool firstFired, secondFired;
    };
    // A gate is reached at its level or above, and one evaluation spends at most one gate.
    // Starting at level 9, the first evaluation spends the gate at 2, the second the gate at 8,
    // and the third finds nothing left. A running boost doesn't hold back the first gate's offer;
    // at the second gate it turns the offer into None, yet the gate is still spent.
    const Case cases[] = {
        {"below both gates", false, {0, 1}, {false, false}, false, false},
        {"first gate at 2, nothing until 8", false, {2, 3, 7, 8, 9}, {true, false, false, true, false}, true, true},
        {"first gate even while a boost runs", true, {2}, {true}, true, false},
        {"second gate spent while a boost runs", true, {2, 8, 9}, {true, false, false}, true, true},
        {"level 9 first: one gate per evaluation", false, {9, 9, 9}, {true, true, false}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fired flags are saved values, so without a fresh store a row would begin with the
        // gates the previous row spent.
        zelta::testsupport::ForgetSavedState();
        engine::PlayerPrefs::OpenInMemory();
        LevelGateBoostTrigger trigger(std::make_shared<BoostTriggerConfig>(), [&] { return c.anyActive; });
        for (size_t i = 0; i < c.levels.size(); ++i) {
            const BoostType type = trigger.Evaluate(true, c.levels[i]);
            EXPECT_EQ(type != BoostType::None, c.offered[i]) << "evaluation " << i;
        }
        EXPECT_EQ(DataModel::BoostFirstGateFired().Value(), c.firstFired);
        EXPECT_EQ(DataModel::BoostSecondGateFired().Value(), c.secondFired);
    }
    zelta::testsupport::ForgetSavedState();
}

// Level 50 lies beyond both gates, so the missing configuration is what prevents the offer. The
// gate has to stay unspent, or a later run with a configuration would have lost it.
TEST(LevelGateBoostTrigger, WithoutAConfigurationNothingIsOfferedAndNoGateIsSpent) {
    zelta::testsupport::ForgetSavedState();
    engine::PlayerPrefs::OpenInMemory();
    LevelGateBoostTrigger trigger(nullptr, [] { return false; });
    EXPECT_EQ(trigger.Evaluate(true, 50), BoostType::None);
    EXPECT_FALSE(DataModel::BoostFirstGateFired().Value());
    zelta::testsupport::ForgetSavedState();
}

TEST(LevelGateBoostTrigger, PicksBothBoostsOverManyDraws) {
    // Seeded so that the 200 draws are the same on each run and the test can't fail by chance. A
    // result other than Coin is counted under exp.
    engine::Random::InitState(7);
    int coin = 0, exp = 0;
    for (int i = 0; i < 200; ++i) (LevelGateBoostTrigger::PickRandomBoost() == BoostType::Coin ? coin : exp)++;
    EXPECT_GT(coin, 0);
    EXPECT_GT(exp, 0);
    EXPECT_EQ(coin + exp, 200);
}

// The tests that go through OnLevelEnded use levels 2 and 8 to hit the gates, so a change to these
// values has to be carried over to them.
TEST(BoostTriggerConfig, TheShippedAssetHoldsTheGates) {
    const auto config = BoostTriggerConfig::Load();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->firstGateLevel, 2);
    EXPECT_EQ(config->secondGateLevel, 8);
}

TEST_F(BoostsTest, AnOfferReachesTheQueueAfterTheDelayOnlyWhileItsBoostIsStillOff) {
    auto& manager = CreateManager();
    // The queue is busy with another element, so a filed offer stays in popupQueue to be read.
    queue->mainpageInUse = true;
    DataModel::CurrentLevel().SetValue(2);
    manager.OnLevelEnded(true);
    // The gate is spent as soon as the level ends, not when the offer is filed; an offer dropped
    // during the delay is not made again.
    EXPECT_TRUE(DataModel::BoostFirstGateFired().Value());
    // Checked at 0.9 s and again at 1.1 s, which pins the delay to about one second without
    // depending on the exact frame.
    world.StepSeconds(0.9);
    EXPECT_TRUE(queue->popupQueue.empty());
    world.StepSeconds(0.2);
    ASSERT_EQ(queue->popupQueue.size(), 1u);
    EXPECT_TRUE(queue->popupQueue[0] == PopupType::BoostCoin || queue->popupQueue[0] == PopupType::BoostExp);

    // Second gate; both boosts start during the delay: whichever was picked, nothing is filed.
    queue->popupQueue.clear();
    DataModel::CurrentLevel().SetValue(8);
    manager.OnLevelEnded(false);
    EXPECT_TRUE(DataModel::BoostSecondGateFired().Value());
    // Started after the level's end on purpose. With a boost already running, the second gate
    // would give None, and the check made after the delay would not be reached. Both are started
    // because the pick is random.
    manager.StartBoost(BoostType::Coin);
    manager.StartBoost(BoostType::Exp);
    world.StepSeconds(1.5);
    EXPECT_TRUE(queue->popupQueue.empty());
}

TEST_F(BoostsTest, AnOfferOfTheRunningBoostIsDroppedAndAGoneManagerFilesNothing) {
    auto& manager = CreateManager();
    manager.StartBoost(BoostType::Coin);
    manager.StartBoost(BoostType::Exp);
    DataModel::CurrentLevel().SetValue(2);
    // The first gate offers a boost even while one runs, so an offer is pending here and the check
    // after the delay is what drops it.
    manager.OnLevelEnded(true);  // the first gate picks a running boost
    EXPECT_TRUE(DataModel::BoostFirstGateFired().Value());
    world.StepSeconds(1.5);
    EXPECT_TRUE(queue->popupQueue.empty());

    // A pending offer whose manager is destroyed never lands.
    DataModel::CoinBoostEndUtc().SetValue(DateTime::MinValue());
    DataModel::ExpBoostEndUtc().SetValue(DateTime::MinValue());
    DataModel::CurrentLevel().SetValue(8);
    // Both boosts were cleared above so that the second gate makes a real offer; the empty queue
    // then shows that the offer went with its manager, not that none was made.
    manager.OnLevelEnded(true);
    engine::Object::Destroy(&manager.gameObject());
    world.StepSeconds(1.5);
    EXPECT_TRUE(queue->popupQueue.empty());
}

}  // namespace

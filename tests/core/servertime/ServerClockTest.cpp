/*
 * Checks the server clock and the callback awaiter. ZeltaDateUtils reads the device's time until
 * SyncToServer gives it a base, then runs on from that base in real time, and AdvanceSeconds moves
 * it forward from its current reading. AsyncCallbackAwaiter settles once, as completed, failed or
 * cancelled, and ignores later outcomes.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/servertime/AsyncCallbackAwaiter.h"
#include "core/servertime/ZeltaDateUtils.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "engine/time/Time.h"

using engine::DateTime;
using engine::DateTimeKind;
using Zelta::Utils::AsyncCallbackAwaiter;
using Zelta::Utils::ZeltaDateUtils;

namespace {

class ServerClock : public ::testing::Test {
protected:
    // The sync is static state that would outlive a test, so it is cleared on both sides;
    // otherwise a synced clock could carry over into the unsynced case. The World member is built
    // before this body runs.
    ServerClock() { engine::testing::ResetProcessState(); }
    ~ServerClock() override { engine::testing::ResetProcessState(); }
    engine::testing::World world;  // device UTC 2026-01-01 12:00:00
    const DateTime sync{2024, 5, 1, 12, 0, 0, DateTimeKind::Utc};
};

TEST_F(ServerClock, UnsyncedItReadsTheDeviceAndIgnoresAdvances) {
    EXPECT_FALSE(ZeltaDateUtils::IsSynced());
    EXPECT_EQ(ZeltaDateUtils::GetServerTime(), DateTime(2026, 1, 1, 12, 0, 0));
    ZeltaDateUtils::AdvanceSeconds(60);
    EXPECT_EQ(ZeltaDateUtils::UtcNow(), DateTime(2026, 1, 1, 12, 0, 0));
    EXPECT_EQ(ZeltaDateUtils::UtcNowString(), "2026-01-01 12:00:00Z");
}

TEST_F(ServerClock, SyncedItRunsOnInRealTimeWhateverTheTimeScale) {
    ZeltaDateUtils::SyncToServer(sync);
    // With the time scale at 0 scaled time stands still, so the ten seconds gained below come from
    // the real-time clock.
    engine::Time::SetTimeScale(0.0f);
    world.StepSeconds(10.0);
    EXPECT_EQ(ZeltaDateUtils::GetServerTime(), DateTime(2024, 5, 1, 12, 0, 10));
    EXPECT_EQ(ZeltaDateUtils::GetServerTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(ZeltaDateUtils::UtcNowString(), "2024-05-01 12:00:10Z");
    EXPECT_EQ(ZeltaDateUtils::Now(), DateTime(2026, 1, 1, 12, 0, 10));  // the device's, never the server's
}

TEST_F(ServerClock, AdvanceSecondsGoesOnFromWhatTheClockReadsNow) {
    ZeltaDateUtils::SyncToServer(sync);
    world.StepSeconds(10.0);
    // 12:00:00 plus 10 s run plus 60 s advanced gives 12:01:10, and the 5 s that follow are
    // counted from there.
    ZeltaDateUtils::AdvanceSeconds(60);
    EXPECT_EQ(ZeltaDateUtils::GetServerTime(), DateTime(2024, 5, 1, 12, 1, 10));  // not 12:01:00: no step back
    world.StepSeconds(5.0);
    EXPECT_EQ(ZeltaDateUtils::GetServerTime(), DateTime(2024, 5, 1, 12, 1, 15));
}

TEST(AsyncCallbackAwaiter, OnlyTheFirstOutcomeCounts) {
    AsyncCallbackAwaiter<> failed;
    EXPECT_FALSE(failed.IsCompleted());
    failed.Fail(engine::EngineError("boom"));
    failed.Complete();
    failed.Cancel();
    EXPECT_TRUE(failed.IsCompleted());
    EXPECT_TRUE(failed.Task().IsFaulted());

    AsyncCallbackAwaiter<> cancelled;
    cancelled.Cancel();
    cancelled.Fail(engine::EngineError("late"));
    EXPECT_TRUE(cancelled.Task().IsCanceled());

    AsyncCallbackAwaiter<int> typed;
    // Reading too early throws instead of waiting, and the awaiter can still be completed
    // afterwards.
    EXPECT_THROW(typed.Result(), engine::InvalidOperation);
    typed.Complete(7);
    typed.Complete(8);
    EXPECT_EQ(typed.Result(), 7);

    AsyncCallbackAwaiter<std::string> broken;
    broken.Fail(engine::ArgumentError("bad"));
    // Result() throws the stored failure with its own type.
    EXPECT_THROW(broken.Result(), engine::ArgumentError);
}

}  // namespace

/*
 * Checks the manual clock, which moves when a test tells it to, the system clock, and the
 * replaceable device clock that DateTime reads for the current time and for local conversions. The
 * device is shared by the whole process, so a test that replaces it has to put the default back.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

TEST(ManualClock, StartsWhereToldAndMovesOnlyWhenAdvanced) {
    ManualClock clock;
    EXPECT_EQ(clock.UtcNow(), DateTime(2026, 1, 1));
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(clock.RealtimeSinceStartup(), 0.0);
    EXPECT_EQ(clock.UtcOffset(), TimeSpan::Zero());

    clock.Advance(1.5);
    EXPECT_EQ(clock.RealtimeSinceStartup(), 1.5);
    EXPECT_EQ(clock.UtcNow(), DateTime(2026, 1, 1, 0, 0, 1, 500));
    // A negative step moves the time back: 1.5 s less 0.5 s leaves one second past the start.
    clock.Advance(-0.5);
    EXPECT_EQ(clock.UtcNow(), DateTime(2026, 1, 1, 0, 0, 1));
}

TEST(ManualClock, FrameStepsAddUpExactly) {
    ManualClock clock;
    // A sixtieth of a second is 166,666.67 ticks of 100 ns. Rounding each frame to 166,667 would
    // end 200 ticks late after 600 frames, and the exact comparison below would fail.
    for (int frame = 0; frame < 600; ++frame) clock.Advance(1.0 / 60.0);
    EXPECT_NEAR(clock.RealtimeSinceStartup(), 10.0, 1e-9);
    EXPECT_EQ(clock.UtcNow(), DateTime(2026, 1, 1, 0, 0, 10));
}

TEST(ManualClock, NowIsLocalAtTheOffset) {
    // 22:30 UTC plus three hours is 01:30 on the next day, so the offset must carry into the date.
    ManualClock clock(DateTime(2026, 3, 1, 22, 30, 0, DateTimeKind::Utc), TimeSpan(3, 0, 0));
    EXPECT_EQ(clock.Now(), DateTime(2026, 3, 2, 1, 30, 0));
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
    clock.SetOffset(TimeSpan(-8, 0, 0));
    EXPECT_EQ(clock.Now(), DateTime(2026, 3, 1, 14, 30, 0));
    clock.SetUtcNow(DateTime(2030, 6, 1, 0, 0, 0, DateTimeKind::Utc));
    clock.SetRealtime(100.0);
    EXPECT_EQ(clock.UtcNow(), DateTime(2030, 6, 1));
    EXPECT_EQ(clock.RealtimeSinceStartup(), 100.0);
}

TEST(Clock, DeviceIsInjectable) {
    auto manual = std::make_shared<ManualClock>(DateTime(2026, 7, 4, 12, 0, 0, DateTimeKind::Utc), TimeSpan(2, 0, 0));
    Clock::SetDevice(manual);
    EXPECT_EQ(&Clock::Device(), manual.get());
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 7, 4, 12, 0, 0));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 7, 4, 14, 0, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 7, 4));
    EXPECT_EQ(DateTime(2026, 7, 4, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2026, 7, 4, 14, 0, 0));
    // A value without a kind is taken as local here, so 12:00 at +02:00 becomes 10:00 UTC.
    EXPECT_EQ(DateTime(2026, 7, 4, 12, 0, 0).ToUniversalTime(), DateTime(2026, 7, 4, 10, 0, 0));

    std::shared_ptr<Clock> held = Clock::SharedDevice();
    // Null brings back a SystemClock. The old clock lives on through held and manual, so reading
    // it below is still valid.
    Clock::SetDevice(nullptr);
    EXPECT_NE(dynamic_cast<SystemClock*>(&Clock::Device()), nullptr);
    EXPECT_EQ(held->UtcNow(), DateTime(2026, 7, 4, 12, 0, 0));
}

TEST(SystemClock, ReportsTheMachineClocks) {
    SystemClock clock;
    double first = clock.RealtimeSinceStartup();
    EXPECT_GE(first, 0.0);
    EXPECT_GE(clock.RealtimeSinceStartup(), first);
    DateTime now = clock.UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_GE(now.Year(), 2024);
    // Offsets may be negative, hence the absolute value; 14 hours is the widest offset in civil
    // use.
    EXPECT_LE(clock.UtcOffset().Duration(), TimeSpan(14, 0, 0));
}

}  // namespace
}  // namespace engine

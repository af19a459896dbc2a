/*
 * Checks how the facade decides whether a session is the first of the local day. Each case sets
 * the stored day, the UTC clock and the offset, asks once and looks at both the answer and the
 * value stored in its place.
 */
#include <gtest/gtest.h>

#include "services/ServicesFixture.h"

using namespace services_test;
using ZeltaSDK::DataModel;

namespace {

class FirstSessionOfDayTest : public ServicesTest {};

TEST_F(FirstSessionOfDayTest, TheWholeLocalDateDecidesAndALegacyDayNumberIsComparedOnce) {
    struct Case {
        const char* what;
        // Holds -1 before any session, a full date such as 20260115, or a bare day of the month in
        // the legacy form.
        int32_t stored;
        engine::DateTime utcNow;
        engine::TimeSpan offset;
        bool first;
        int32_t storedAfter;
    };
    const engine::TimeSpan none = engine::TimeSpan::Zero();
    // With an offset of two hours, 23:30 UTC on the 15th is 01:30 on the 16th, hence a new day. A
    // legacy 15 matches the day of the month, so the session isn't the first, but the full date
    // still replaces it.
    const Case cases[] = {
        {"never started", -1, {2026, 1, 15, 10, 0, 0}, none, true, 20260115},
        {"same day", 20260115, {2026, 1, 15, 23, 59, 59}, none, false, 20260115},
        {"same day number of another month", 20251215, {2026, 1, 15, 10, 0, 0}, none, true, 20260115},
        {"the next day", 20260115, {2026, 1, 16, 0, 0, 0}, none, true, 20260116},
        {"local date, not UTC", 20260115, {2026, 1, 15, 23, 30, 0}, engine::TimeSpan(2, 0, 0), true, 20260116},
        {"legacy value of today", 15, {2026, 1, 15, 10, 0, 0}, none, false, 20260115},
        {"legacy value of another day", 14, {2026, 1, 15, 10, 0, 0}, none, true, 20260115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataModel::PreviousDayIndex().SetValue(c.stored);
        world.clock().SetUtcNow(engine::DateTime::SpecifyKind(c.utcNow, engine::DateTimeKind::Utc));
        world.clock().SetOffset(c.offset);
        EXPECT_EQ(AmplitudeManager::isFirstSessionOfDay(), c.first);
        EXPECT_EQ(DataModel::PreviousDayIndex().Value(), c.storedAfter);
        // The answer is recorded: asked again the same day, it is no longer the first session.
        EXPECT_FALSE(AmplitudeManager::isFirstSessionOfDay());
    }
}

}  // namespace

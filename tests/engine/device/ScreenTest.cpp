/*
 * Drives the screen size by rewriting the process-wide device facts, then reads it back through
 * the screen queries and an aspect watch.
 */
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/device/Screen.h"

namespace {

class ScreenTest : public ::testing::Test {
protected:
    // Saved before a test resizes anything, so the destructor can put the shared facts back.
    ScreenTest() : saved_(engine::Device::Facts()) {}
    ~ScreenTest() override { engine::Device::SetFacts(saved_); }
    static void Resize(int width, int height) {
        auto facts = engine::Device::Facts();
        facts.screenWidth = width;
        facts.screenHeight = height;
        engine::Device::SetFacts(facts);
    }

private:
    engine::DeviceFacts saved_;
};

TEST_F(ScreenTest, TheAspectIsWidthOverHeightAndZeroWithoutHeight) {
    Resize(1080, 1920);
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_FLOAT_EQ(engine::Screen::aspect(), 0.5625f);
    Resize(1080, 0);
    EXPECT_EQ(engine::Screen::aspect(), 0.0f);
}

TEST_F(ScreenTest, TheWatchReportsMovesBeyondItsThresholdAlsoWhenTheyCreep) {
    Resize(1000, 2000);
    engine::ScreenAspectWatch watch(0.001f);
    EXPECT_TRUE(watch.Changed());  // nothing seen yet
    EXPECT_FALSE(watch.Changed());
    // 0.5005 is within 0.001 of the seen 0.5, and the seen aspect must stay 0.5, or a slow creep
    // would never be reported.
    Resize(1001, 2000);  // +0.0005
    EXPECT_FALSE(watch.Changed());
    Resize(1003, 2000);  // +0.0015 from the aspect seen, in small steps
    EXPECT_TRUE(watch.Changed());
    EXPECT_FLOAT_EQ(watch.seen(), 0.5015f);
    EXPECT_FALSE(watch.Changed());
    Resize(2000, 1000);
    // Take adopts the new aspect 2.0 without reporting it, so the next Changed is false.
    watch.Take();
    EXPECT_FALSE(watch.Changed());
}

}  // namespace

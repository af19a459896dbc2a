/*
 * Checks that text set on the clipboard reads back, and that a refused write is dropped without an
 * exception.
 */
#include <gtest/gtest.h>

#include "engine/device/Clipboard.h"
#include "engine/testing/ProcessState.h"

namespace {

struct ClipboardTest : ::testing::Test {
    // Clipboard state is process-wide, so it is reset on both sides of a test; the writable switch
    // must not leak either.
    ClipboardTest() { engine::testing::ResetProcessState(); }
    ~ClipboardTest() override { engine::testing::ResetProcessState(); }
};

TEST_F(ClipboardTest, AWriteTheDeviceRefusesLeavesTheClipboardAsItWas) {
    engine::Clipboard::SetText("token-1");
    EXPECT_EQ(engine::Clipboard::Text(), "token-1");
    engine::Clipboard::SetWritable(false);
    EXPECT_NO_THROW(engine::Clipboard::SetText("token-2"));
    EXPECT_EQ(engine::Clipboard::Text(), "token-1");
    engine::Clipboard::SetWritable(true);
    engine::Clipboard::SetText("token-3");
    EXPECT_EQ(engine::Clipboard::Text(), "token-3");
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/device/Clipboard.h"

namespace {

struct ClipboardTest : ::testing::Test {
    ClipboardTest() { engine::Clipboard::ResetForTests(); }
    ~ClipboardTest() override { engine::Clipboard::ResetForTests(); }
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

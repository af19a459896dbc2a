/*
 * Checks how Texture2D stores, addresses and samples pixels on the CPU side, and that Apply copies
 * them into a separate uploaded snapshot. Writes show at once in the pixel getters but reach
 * uploadedPixels32 only through Apply.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"

using namespace engine;

namespace {

TEST(Texture2D, KeepsRealPixelsAtEightBitsAChannel) {
    Texture2D tex(4, 2);
    EXPECT_EQ(tex.GetPixel(0, 0), Color::clear);
    tex.SetPixel(3, 1, Color(1, 0.5f, 0, 1));
    // Index 7 is x + y * width = 3 + 1 * 4. Half of 255 is 127.5, stored as 128, so reading back
    // gives slightly more than 0.5.
    EXPECT_EQ(tex.GetPixels32()[7], Color32(255, 128, 0, 255));  // rows bottom to top
    EXPECT_NEAR(tex.GetPixel(3, 1).g, 128.0f / 255.0f, 1e-6f);
    // Repeat wraps coordinates; Clamp holds them at the edge.
    EXPECT_EQ(tex.GetPixel(-1, 3), tex.GetPixel(3, 1));
    tex.SetWrapMode(TextureWrapMode::Clamp);
    EXPECT_EQ(tex.GetPixel(10, 10), tex.GetPixel(3, 1));
}

TEST(Texture2D, SetsAllPixelsAtOnceAndApplyHandsOverASnapshot) {
    Texture2D tex(2, 2);
    tex.SetPixels({Color::red, Color::green, Color::blue, Color::white});
    EXPECT_EQ(tex.GetPixel(0, 1), Color::blue);
    EXPECT_THROW(tex.SetPixels({Color::red}), ArgumentError);
    EXPECT_EQ(tex.applyCount(), 0);
    tex.Apply();
    tex.SetPixel(0, 0, Color::black);
    EXPECT_EQ(tex.applyCount(), 1);
    EXPECT_EQ(tex.uploadedPixels32()[0], Color32(255, 0, 0, 255));
    // Half way between the red and green texel centres.
    Color mid = tex.GetPixelBilinear(0.5f, 0.25f);
    // Sampling uses the current black texel, not the uploaded red one, which would have given 0.5.
    EXPECT_NEAR(mid.r, 0.0f, 1e-6f);
    tex.SetPixel(0, 0, Color::red);
    mid = tex.GetPixelBilinear(0.5f, 0.25f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.g, 0.5f, 1e-6f);
}

}  // namespace

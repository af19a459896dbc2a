#pragma once
// A writable RGBA texture with real pixels, 8 bits a channel. Pixel (0, 0) is the bottom-left one;
// rows run bottom to top. Coordinates outside the texture repeat or clamp by the wrap mode. Apply()
// hands the pixels to the "GPU": what was last applied stays readable through uploadedPixels32().
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class TextureWrapMode { Repeat, Clamp };

class Texture2D {
public:
    Texture2D(int width, int height);

    std::string name;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Bilinear filtering at texture coordinates (0, 0) bottom-left to (1, 1) top-right.
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color> GetPixels() const;
    // Needs width x height colours, bottom row first; ArgumentError otherwise.
    void SetPixels(const std::vector<Color>& colors);
    std::vector<Color32> GetPixels32() const { return pixels_; }
    void SetPixels32(const std::vector<Color32>& colors);
    // New size; the pixels become transparent black.
    void Reinitialize(int width, int height);

    void Apply();
    int applyCount() const { return applyCount_; }
    const std::vector<Color32>& uploadedPixels32() const { return uploaded_; }

private:
    size_t Index(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
    std::vector<Color32> pixels_;
    std::vector<Color32> uploaded_;
    int applyCount_ = 0;
};

}  // namespace engine

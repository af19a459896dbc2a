/*
 * Keeps a row-major pixel array that reads and writes reach through Index, which wraps or clamps
 * each coordinate. Edits touch only the working pixels; Apply copies them to the uploaded set, so
 * changes do not appear there before it is called.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Errors.h"

namespace engine {

namespace {
int Wrap(int i, int size, TextureWrapMode mode) {
    if (size <= 0) return 0;
    if (mode == TextureWrapMode::Clamp) return std::clamp(i, 0, size - 1);
    // The remainder of a negative number is zero or negative in C++, hence the correction below:
    // with size 4, -1 gives -1 and then 3.
    int r = i % size;
    return r < 0 ? r + size : r;
}
}  // namespace

Texture2D::Texture2D(int width, int height) { Reinitialize(width, height); }

void Texture2D::Reinitialize(int width, int height) {
    // Checked before any member changes, so a rejected resize leaves the texture as it was.
    if (width <= 0 || height <= 0) throw ArgumentError("Texture2D needs a width and a height of at least 1.");
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32());
}

size_t Texture2D::Index(int x, int y) const {
    return static_cast<size_t>(Wrap(y, height_, wrapMode_)) * static_cast<size_t>(width_) +
           static_cast<size_t>(Wrap(x, width_, wrapMode_));
}

Color Texture2D::GetPixel(int x, int y) const { return pixels_[Index(x, y)].ToColor(); }

void Texture2D::SetPixel(int x, int y, Color color) { pixels_[Index(x, y)] = Color32(color); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Texel centres sit at half-texel offsets.
    float fx = u * static_cast<float>(width_) - 0.5f, fy = v * static_cast<float>(height_) - 0.5f;
    // Floor, not truncation, keeps the blend factors from going negative. With width 4, u = 0
    // gives fx = -0.5, x0 = -1 and tx = 0.5: Repeat mixes columns 3 and 0 equally, Clamp reads
    // column 0 twice.
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels_.size());
    for (Color32 p : pixels_) out.push_back(p.ToColor());
    return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    if (colors.size() != pixels_.size()) throw ArgumentError("Array size must be width x height of the texture.");
    for (size_t i = 0; i < colors.size(); ++i) pixels_[i] = Color32(colors[i]);
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != pixels_.size()) throw ArgumentError("Array size must be width x height of the texture.");
    pixels_ = colors;
}

void Texture2D::Apply() {
    uploaded_ = pixels_;
    ++applyCount_;
}

}  // namespace engine

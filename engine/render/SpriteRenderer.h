/*
 * Holds the sprite name, tint, flips and size as plain values on top of the Renderer state, each
 * set independently of the others.
 */
#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a sprite, named as the content names it, tinted by `color`.
class SpriteRenderer final : public Renderer {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string spriteName) { sprite_ = std::move(spriteName); }
    Color color() const { return color_; }
    // Kept apart from the materials and property blocks, so tinting neither copies a material nor
    // shows up in EffectiveColor.
    void SetColor(Color value) { color_ = value; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool value) { flipX_ = value; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool value) { flipY_ = value; }
    Vector2 size() const { return size_; }
    // Stored as given; SetSprite does not change it.
    void SetSize(Vector2 value) { size_ = value; }

private:
    std::string sprite_;
    Color color_ = Color::white;
    bool flipX_ = false;
    bool flipY_ = false;
    Vector2 size_ = Vector2::one;
};

}  // namespace engine

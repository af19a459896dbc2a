/*
 * Holds a text and its look as plain values; the setters store what they get without parsing or
 * range checks.
 */
#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"

namespace engine {

enum class TextAlignmentOptions { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Text placed in the 3D scene. The text is kept verbatim, rich-text tags included.
class TextMeshPro final : public Behaviour {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }
    Color color() const { return color_; }
    // Replaces the alpha as well, so a fade made with SetAlpha is lost unless the new colour
    // carries it.
    void SetColor(Color value) { color_ = value; }
    float alpha() const { return color_.a; }
    // Alpha lives inside the colour, so red, green and blue stay as they were.
    void SetAlpha(float value) { color_.a = value; }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float value) { fontSize_ = value; }
    TextAlignmentOptions alignment() const { return alignment_; }
    void SetAlignment(TextAlignmentOptions value) { alignment_ = value; }

private:
    std::string text_;
    Color color_ = Color::white;
    float fontSize_ = 36.0f;
    TextAlignmentOptions alignment_ = TextAlignmentOptions::TopLeft;
};

}  // namespace engine

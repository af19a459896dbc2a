#pragma once
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"

namespace engine {

// The outline drawn around an object's renderers: which parts show it, in what colour and width.
// While the component is disabled no outline shows.
class Outline final : public Behaviour {
public:
    enum class Mode { OutlineAll, OutlineVisible, OutlineHidden, OutlineAndSilhouette, SilhouetteOnly };

    Mode OutlineMode() const { return mode_; }
    void SetOutlineMode(Mode value) { mode_ = value; }
    Color OutlineColor() const { return color_; }
    void SetOutlineColor(Color value) { color_ = value; }
    float OutlineWidth() const { return width_; }
    void SetOutlineWidth(float value) { width_ = value; }

private:
    Mode mode_ = Mode::OutlineAll;
    Color color_ = Color::white;
    float width_ = 2.0f;
};

}  // namespace engine

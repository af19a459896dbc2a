#pragma once
// A picture on a canvas: a sprite (by name; empty draws a plain rectangle of the colour) and, for a
// filled image, how much of it shows (0..1, clamped).
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    std::string sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine

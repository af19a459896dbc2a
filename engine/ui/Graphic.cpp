/*
 * Creates a default material on first use, and looks up the canvas and rect transform on every
 * call, so neither goes stale after reparenting.
 */
#include "engine/ui/Graphic.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Material& Graphic::material() {
    if (!material_) material_ = std::make_shared<Material>("UI/Default");
    return *material_;
}

Canvas* Graphic::canvas() const { return Canvas::Enclosing(gameObject()); }

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&gameObject().transform()); }

}  // namespace engine

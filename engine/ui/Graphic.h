#pragma once
// Base of the visible UI elements: a colour, a material, and whether the element catches the pointer.
#include <memory>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;

    // The element's own material, made on first use.
    Material& material();
    void SetMaterial(std::shared_ptr<Material> value) { material_ = std::move(value); }

    // The nearest enabled canvas up the parents, or null.
    Canvas* canvas() const;
    // Null when the element was built without a rect transform.
    RectTransform* rectTransform() const;

protected:
    Graphic() = default;

private:
    std::shared_ptr<Material> material_;
};

}  // namespace engine

#pragma once
// Base of the controls a player operates. A control takes input only while it is active, enabled,
// interactable and every canvas group above it allows interaction.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Behaviour {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    // How the target graphic is tinted per state.
    ColorBlock colors;

    bool IsInteractable() const;
    // Makes this control the event system's selected object.
    void Select();

protected:
    Selectable() = default;
    // Active, enabled and interactable: the path a finger takes.
    bool AcceptsInput() const { return isActiveAndEnabled() && IsInteractable(); }
};

}  // namespace engine

#pragma once
// A tappable control: a click calls the listeners of onClick, persistent ones first, each in the
// order added. A click on a button that does not accept input does nothing.
#include "engine/objects/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // The click as a finger gives it; false when the button does not accept input.
    bool Press();
};

}  // namespace engine

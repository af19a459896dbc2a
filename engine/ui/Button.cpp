/*
 * Pointer clicks and direct calls share Press(), so both obey AcceptsInput().
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) { Press(); }

bool Button::Press() {
    if (!AcceptsInput()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace engine

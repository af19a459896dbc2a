/*
 * Keeps an on/off state and switches the check mark's object with it before listeners hear of the
 * change.
 */
#include "engine/ui/Toggle.h"

#include "engine/objects/GameObject.h"

namespace engine {

void Toggle::Set(bool value, bool notify) {
    if (value == isOn_) return;
    isOn_ = value;
    if (Graphic* g = graphic.Get()) g->gameObject().SetActive(isOn_);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (AcceptsInput()) SetIsOn(!isOn_);
}

}  // namespace engine

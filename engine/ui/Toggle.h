#pragma once
// An on/off control. A click flips it; setting the state raises onValueChanged only when it changes,
// and SetIsOnWithoutNotify never does.
#include "engine/objects/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;  // the check mark, shown while on

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Set(bool value, bool notify);
    bool isOn_ = false;
};

}  // namespace engine

#pragma once
// The UI event system: which one is current and which object it has selected. Pointer raycasts and
// event delivery join it with the UI model.
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace engine {

class EventSystem : public Behaviour {
public:
    // The event system enabled last and still enabled, or null.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* selected) { selected_ = Ref<GameObject>(selected); }

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> selected_;
};

}  // namespace engine

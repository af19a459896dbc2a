#pragma once
// One toast object of a pool: a text and an animation that calls OnCompleteEvent at its end.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class UIText;
}  // namespace engine

class InGameNotification : public engine::Behaviour {
public:
    engine::Ref<engine::UIText> message;
    engine::Ref<engine::Animator> animator;  // state "play"

    // Listens to the toast animation's end event.
    void Awake() override;
    void OnCompleteEvent();
};

#pragma once
// The plain popup of the main page: a panel shown and hidden again.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/popups/IPopup.h"

namespace engine {
class GameObject;
}  // namespace engine

class BasicPopup : public engine::Behaviour, public IPopup {
public:
    engine::Ref<engine::GameObject> panel;  // editor-set

    void ShowPopup() override;
    void OnCloseButtonEvent() override;
};

#pragma once
// The lucky spinner, a popup of the main page. For now its panel is shown and hidden; the spinner
// comes with the live-ops features.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "flow/popups/IPopup.h"

namespace engine {
class GameObject;
}  // namespace engine

class LuckySpinnerController : public engine::Behaviour, public IPopup {
public:
    engine::Ref<engine::GameObject> panel;  // editor-set

    void ShowPopup() override;
    void OnCloseButtonEvent() override;
};

#pragma once
// The lucky spinner's main-menu button: its unlocked look from LuckySpinnerShowLevelIndex on, its
// locked look before. For now the show-or-lock decision; the button's UI groups and logging come with
// the spinner's views.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

class LuckySpinnerMainButtonGate : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::GameObject> content;      // the unlocked look
    engine::Ref<engine::GameObject> lockOverlay;  // the locked look

    // Shows one look by CurrentLevel >= LuckySpinnerShowLevelIndex; also on an inactive gate.
    void Refresh();
};

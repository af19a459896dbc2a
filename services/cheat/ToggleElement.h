#pragma once
// An on/off switch: a click hands the toggle's state to the callback once ("Apply", then
// "Applied"); switching the toggle again only redraws the button, so it applies once until the next
// Init.
#include "services/cheat/CheatElement.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace Zelta::Game::Component::Cheat {

class ToggleElement : public CheatElement {
public:
    // Editor-set.
    engine::Ref<engine::Toggle> toggle;

    bool applied = false;

    // initValue: the state (bool).
    void Init(std::any initValue, CheatCallback callback) override;
    void OnButtonClicked();

private:
    void Refresh() { ShowState(applied, "Apply", "Applied"); }
};

}  // namespace Zelta::Game::Component::Cheat

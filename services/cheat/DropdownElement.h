#pragma once
// A choice from a list: its option texts replace the drop-down's options when the listeners are
// attached; every click hands the selected index to the callback. It never shows "Applied".
#include <string>
#include <vector>

#include "services/cheat/CheatElement.h"

namespace engine {
class Dropdown;
}  // namespace engine

namespace Zelta::Game::Component::Cheat {

class DropdownElement : public CheatElement {
public:
    // Editor-set.
    engine::Ref<engine::Dropdown> dropdown;
    std::vector<std::string> options;

    bool applied = false;

    // initValue: the selected index (int32_t).
    void Init(std::any initValue, CheatCallback callback) override;
    void OnButtonClicked();

private:
    void Refresh() { ShowState(applied, "Apply", "Applied"); }
};

}  // namespace Zelta::Game::Component::Cheat

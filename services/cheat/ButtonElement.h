#pragma once
// A plain action: every click calls the callback with no value.
#include "services/cheat/CheatElement.h"

namespace Zelta::Game::Component::Cheat {

class ButtonElement : public CheatElement {
public:
    // The value is ignored.
    void Init(std::any initValue, CheatCallback callback) override;
};

}  // namespace Zelta::Game::Component::Cheat

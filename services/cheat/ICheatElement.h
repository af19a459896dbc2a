#pragma once
// A developer-panel widget: Init hands it its starting value (of any type) and the callback that
// receives the applied value.
#include <any>
#include <functional>

namespace Zelta::Game::Component::Cheat {

using CheatCallback = std::function<void(std::any)>;

class ICheatElement {
public:
    virtual ~ICheatElement() = default;
    virtual void Init(std::any initValue, CheatCallback callback) = 0;
};

}  // namespace Zelta::Game::Component::Cheat

#pragma once
// The developer panels' in-game log console: keeps the last log lines from its creation on and shows
// them in its text while that text is shown.
#include <cstddef>
#include <memory>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class UIText;
}  // namespace engine

namespace Zelta::Game::Component::Cheat {

class InGameDebugConsole : public engine::Behaviour {
public:
    static constexpr size_t kLines = 12;

    // Editor-set.
    engine::Ref<engine::UIText> output;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // The kept lines, oldest first, one a line.
    std::string Lines() const;

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace Zelta::Game::Component::Cheat

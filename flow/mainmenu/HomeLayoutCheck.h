#pragma once
// Keeps the main menu's home layout off while a level is played: every 30th frame, at the physics
// step, it switches the layout off when something turned it back on during a level.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

class HomeLayoutCheck : public engine::Behaviour {
public:
    static constexpr int kCheckEveryFrames = 30;

    engine::Ref<engine::GameObject> homeLayout;  // editor-set

    void FixedUpdate() override;
};

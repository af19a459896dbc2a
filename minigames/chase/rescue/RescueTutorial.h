#pragma once
// The tutorial level: three dummies instead of bots; the hint shows 3 s after the start, and the
// third fallen dummy wins the level.
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}

namespace Rescue {

class RescueDummy;
class RescueLevelManager;

class RescueTutorial : public engine::Behaviour {
public:
    static constexpr float kHintDelay = 3.0f;

    std::vector<engine::Ref<RescueDummy>> dummies;
    engine::Ref<engine::GameObject> canvasObject;
    engine::Ref<RescueLevelManager> lvManager;
    int32_t downPuppetCount = 0;

    void OnEnable() override { OnLevelStart(); }
    void OnLevelStart();
    void OnPuppetDown();
    void LevelCompleted();
};

}  // namespace Rescue

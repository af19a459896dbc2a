#pragma once
// A target dummy of the tutorial level. Its hit zones hand their hits here; it stands until its
// health runs out, then falls over, counts as a kill and tells the tutorial. A fallen dummy
// ignores further hits.
#include <cstdint>
#include <memory>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/chase/rescue/WorldTextData.h"

namespace engine {
class Camera;
}

namespace Rescue {

class RescueTutorial;
class RescueUIManager;
class WorldTextPool;

class RescueDummy : public engine::Behaviour {
public:
    static constexpr int32_t kHeadShotFactor = 4;
    static constexpr float kFallSeconds = 0.3f;
    static constexpr float kStandingAngle = 90.0f;
    static constexpr float kLyingAngle = 179.0f;

    int32_t dummyHealth = 0;
    engine::Ref<engine::Camera> cam;
    engine::Ref<RescueUIManager> uiController;
    engine::Ref<RescueTutorial> tutoManager;
    engine::Ref<WorldTextPool> textPool;
    int32_t dummyStartHealth = 50;

    void ResetDummy();
    void GetDamage(std::shared_ptr<WorldTextData> data);
    void DummyDeath();
    bool IsDown() const { return dummyHealth <= 0; }
    float Angle() const { return dummyAngle_; }

private:
    float dummyAngle_ = kStandingAngle;
};

}  // namespace Rescue

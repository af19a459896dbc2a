#pragma once
// The first scene: waits for a network (the game does not start offline), then loads the main scene
// in the background behind a progress bar that creeps to 0.6, and lets it take over.
#include <algorithm>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Slider;
}  // namespace engine
class InternetChecker;

class LoadingScene : public engine::Behaviour {
public:
    static constexpr const char* kMainSceneName = "MainSceneNew";
    static constexpr float kProgressCap = 0.6f;

    // Editor-set.
    engine::Ref<engine::Slider> slider;
    engine::Ref<InternetChecker> internetChecker;

    float realprogress = 0.0f;
    float progress() const { return _progress; }
    void SetProgress(float value) { _progress = std::min(value, kProgressCap); }

    void Awake() override;

private:
    static engine::Routine LoadMainScene(engine::Ref<LoadingScene> self);
    bool IsReachable() const;

    float _progress = 0.0f;
};

#pragma once
// Receives the events of a car's arrival animation: the warning light, the car's stop, and the
// toll-gate bar coming down, which after 2 s also brings the dog out and shows the walk's hint.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class CarComingEvent : public engine::Behaviour {
public:
    static constexpr float kStickToDog = 2.0f;

    // Editor-set.
    engine::Ref<engine::GameObject> warningImg;
    engine::Ref<engine::Animator> giseCubuk;
    // The animator whose clip events call the handlers below; the owner's own when not set.
    engine::Ref<engine::Animator> eventSource;
    engine::Coroutine cor;

    void Awake() override;
    void OnEnable() override;

    void FallStick();
    void OnCarWarning();
    void OnCarStop();
    void OnCarComplete() {}

private:
    // 2 s after the bar fell.
    void AfterStickFell();
};

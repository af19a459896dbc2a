/*
 * Plays a fixed timetable of coroutines that shows how delays behave when objects are deactivated
 * or destroyed and when the time scale changes. The builder makes the timeline and two helper
 * objects, and Start schedules everything. Each event goes through Note, which stamps it with both
 * scaled and real time.
 */
#include "app/demo/TimelineDemo.h"

#include <fmt/format.h>

#include "core/runtime/ZeltaLogger.h"
#include "core/timers/MHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/time/Time.h"

namespace zelta::host::demo {

namespace {

// Switches the time scale to 0.5 after a second of real time, whatever the scale meanwhile.
engine::Routine ThawAfterOneRealSecond(engine::Ref<TimelineDemo> demo, std::function<void()> thawed) {
    // Waits in real time because a scaled wait would never end at time scale 0. The scale change
    // itself is in the callback, which is dropped if the demo is gone by then.
    co_await engine::WaitForSecondsRealtime{1.0f};
    if (demo) thawed();
}

}  // namespace

void RegisterTimelineDemo() {
    engine::SceneRegistry::Register(kTimelineScene, [](engine::Scene& scene) {
        auto& demo = scene.CreateGameObject("Timeline").AddComponent<TimelineDemo>();
        // The two props are separate objects so that each can be stopped without stopping the
        // timeline's own coroutines.
        demo.waiter = scene.CreateGameObject("Waiter").AddComponent<TimelineProp>();
        demo.doomed = scene.CreateGameObject("Doomed").AddComponent<TimelineProp>();
    });
}

void TimelineDemo::Note(const std::string& text) const {
    Zelta::Utils::ZeltaLogger::Log(fmt::format("[+{:.3f}s scaled, +{:.3f}s real] {}",
                                               engine::Time::timeAsDouble() - startScaled_,
                                               engine::Time::unscaledTimeAsDouble() - startReal_, text));
}

void TimelineDemo::Start() {
    // Both baselines must be taken before the first Note, which then reads +0.000s on each clock.
    startScaled_ = engine::Time::timeAsDouble();
    startReal_ = engine::Time::unscaledTimeAsDouble();
    engine::Ref<TimelineDemo> self(*this);
    Note("timeline starts");

    StartCoroutine(MHelper::DelayedAction(1.0f, [self] { self->Note("one-second delay fired at time scale 1"); }));
    StartCoroutine(MHelper::DelayedAction(
        1.0f, 0.25f, [self] { self->Note("stepped timer starts"); },
        [self](float elapsed) { self->Note(fmt::format("stepped update {:.2f}", elapsed)); },
        [self] { self->Note("stepped timer completes"); }));

    // Neither of these may ever fire: the first object is deactivated, the second destroyed, mid-wait.
    waiter->StartCoroutine(MHelper::DelayedAction(2.0f, [self] { self->Note("waiter's delay fired (wrong)"); }));
    doomed->StartCoroutine(MHelper::DelayedAction(2.0f, [self] { self->Note("doomed delay fired (wrong)"); }));
    engine::Ref<engine::Behaviour> waiterRef = waiter;
    engine::Ref<engine::Behaviour> doomedRef = doomed;
    StartCoroutine(MHelper::DelayedAction(0.5f, [self, waiterRef] {
        waiterRef->gameObject().SetActive(false);
        self->Note("waiter deactivated");
    }));
    StartCoroutine(MHelper::DelayedAction(0.75f, [self, doomedRef] {
        engine::Object::Destroy(&doomedRef->gameObject());
        self->Note("doomed destroyed");
    }));

    // Freeze the game: a half-second delay started now waits out the freeze, then runs at half speed.
    StartCoroutine(MHelper::DelayedAction(1.5f, [self] {
        // Scaled time stands at about 1.5 for one real second, then runs at half speed. The
        // half-second delay therefore takes another real second and fires near 2.0 scaled, 3.5
        // real.
        engine::Time::SetTimeScale(0.0f);
        self->Note("time scale 0");
        self->StartCoroutine(MHelper::DelayedAction(0.5f, [self] {
            self->Note("half-second delay fired after the freeze, at time scale 0.5");
        }));
        self->StartCoroutine(ThawAfterOneRealSecond(self, [self] {
            engine::Time::SetTimeScale(0.5f);
            self->Note("time scale 0.5");
        }));
    }));
    // Comes after the waiter's 2-second mark, to show that reactivating an object does not revive
    // its stopped coroutine. At half speed, 2.5 scaled falls near 4.5 real.
    StartCoroutine(MHelper::DelayedAction(2.5f, [self, waiterRef] {
        waiterRef->gameObject().SetActive(true);
        self->Note("waiter reactivated");
    }));
}

void TimelineDemo::OnApplicationQuit() { Note("timeline quits"); }

}  // namespace zelta::host::demo

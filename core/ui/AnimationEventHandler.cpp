/*
 * Registers one handler with the animator on its own object at wake-up, and uses the event's
 * integer as the index into OnStep.
 */
#include "core/ui/AnimationEventHandler.h"

#include <string>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"

void AnimationEventHandler::Awake() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        // The handler holds a reference instead of a bare pointer, so it can test for the
        // component before calling it.
        engine::Ref<AnimationEventHandler> self(this);
        animator->AddEventHandler(*this, "OnStepAnimationEvent", [self](const engine::AnimationEvent& e) {
            if (self) self->OnStepAnimationEvent(e.intParameter);
        });
    }
}

void AnimationEventHandler::OnStepAnimationEvent(int32_t value) {
    // With three lists, 0 to 2 run, while -1 and 3 are logged.
    if (value < 0 || static_cast<size_t>(value) >= OnStep.size()) {
        engine::Debug::LogWarning("[AnimationEventHandler] no step " + std::to_string(value) + " on " + gameObject().name, this);
        return;
    }
    OnStep[static_cast<size_t>(value)].Invoke();
}

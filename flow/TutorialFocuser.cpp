/*
 * The first overlay to awake becomes the shared instance; a later one is taken only while that
 * reference is empty.
 */
#include "flow/TutorialFocuser.h"

#include "engine/objects/Ref.h"

namespace {
engine::Ref<TutorialFocuser> g_instance;
}

TutorialFocuser* TutorialFocuser::Instance() { return g_instance.Get(); }

void TutorialFocuser::Awake() {
    if (!g_instance) g_instance = this;
}

void TutorialFocuser::ForceClose() {}

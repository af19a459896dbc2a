/*
 * Lets a test pretend to have a given screen size for the lifetime of an object, and drive the UI
 * with simulated taps.
 */
#pragma once
// A world with a chosen screen size (restored afterwards) and helpers to build and tap UI.
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

namespace uitest {

class ScreenSize {
public:
    ScreenSize(int width, int height) : saved_(engine::Device::Facts()) {
        // Starts from the saved facts, so only the two screen dimensions differ.
        engine::DeviceFacts facts = saved_;
        facts.screenWidth = width;
        facts.screenHeight = height;
        engine::Device::SetFacts(facts);
    }
    ~ScreenSize() { engine::Device::SetFacts(saved_); }

private:
    engine::DeviceFacts saved_;
};

inline engine::RectTransform& RT(engine::GameObject& go) { return engine::UIBuilder::Rect(go); }

// Press and release each get their own frame, so the world steps once with the pointer down and
// once after it is lifted.
inline void Tap(engine::testing::World& world, engine::Vector2 at) {
    engine::Input::PressPointer(at);
    world.Step();
    engine::Input::ReleasePointer();
    world.Step();
}

}  // namespace uitest

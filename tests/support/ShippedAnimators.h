#pragma once
// Checks on the animator controllers shipped in content/Animators, shared by the content suites.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/resources/ContentPath.h"

namespace zelta::testsupport {

// The shipped controller of that file name; null when it is missing or does not parse.
inline std::shared_ptr<engine::AnimatorController> LoadShippedAnimator(const std::string& file) {
    return engine::AnimatorController::LoadFile((engine::ContentRoot() / "Animators" / file).string());
}

inline bool HasParameter(const engine::AnimatorController& controller, const std::string& name) {
    bool found = false;
    for (const auto& p : controller.parameters) found = found || p.name == name;
    return found;
}

// The controller loads, and its first layer holds every state and it declares every parameter;
// a failure names the missing one. Call it under ASSERT_NO_FATAL_FAILURE: a controller that does
// not load ends the test. `loaded`, when given, receives the controller for further checks.
inline void ExpectShippedAnimator(const std::string& file, const std::vector<std::string>& states,
                                  const std::vector<std::string>& parameters,
                                  std::shared_ptr<engine::AnimatorController>* loaded = nullptr) {
    auto controller = LoadShippedAnimator(file);
    ASSERT_TRUE(controller);
    ASSERT_FALSE(controller->layers.empty());
    for (const std::string& name : states) EXPECT_TRUE(controller->layers[0].FindState(name)) << name;
    for (const std::string& name : parameters) EXPECT_TRUE(HasParameter(*controller, name)) << name;
    if (loaded) *loaded = controller;
}

}  // namespace zelta::testsupport

#pragma once
// A world with one object to move, shared by the tween tests.
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "support/Near.h"

namespace tween_tests {

class TweenWorld : public ::testing::Test {
protected:
    engine::testing::World world;
    engine::GameObject& cube = world.CreateObject("Cube");
    engine::Transform& t = cube.transform();
};

// Whole-number checks on float positions.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    zelta::testsupport::ExpectNear(actual, expected, tolerance);
}

}  // namespace tween_tests

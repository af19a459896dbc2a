#pragma once
// Closeness checks shared by the test suites. Each test file keeps its own tolerance as the default
// of a one-line wrapper, so what a file checks stays as it was written.
#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace zelta::testsupport {

// Every coordinate within `tolerance` of the expected one; a failure names the coordinate.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace zelta::testsupport

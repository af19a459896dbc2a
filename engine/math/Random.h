#pragma once
// Seeded, platform-independent random numbers (xorshift128). RandomSource holds one generator
// state so a component can own its own stream; Random is the process-wide one the host and tests
// seed.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RandomSource {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    RandomSource();  // as InitState(0)
    explicit RandomSource(int32_t seed);

    void InitState(int32_t seed);
    State GetState() const { return state_; }
    void SetState(State state) { state_ = state; }

    // The next raw 32-bit output.
    uint32_t NextUInt();
    // [min, max) for max > min; min when equal; (max, min] when max < min.
    int32_t Range(int32_t min, int32_t max);
    // [min, max], both ends included (also when max < min).
    float Range(float min, float max);
    // [0, 1], both ends included.
    float value();
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Quaternion rotation();  // uniformly distributed

private:
    State state_;
};

class Random {
public:
    static void InitState(int32_t seed) { Shared().InitState(seed); }
    static RandomSource::State GetState() { return Shared().GetState(); }
    static void SetState(RandomSource::State state) { Shared().SetState(state); }
    static int32_t Range(int32_t min, int32_t max) { return Shared().Range(min, max); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static float value() { return Shared().value(); }
    static Vector2 insideUnitCircle() { return Shared().insideUnitCircle(); }
    static Vector3 insideUnitSphere() { return Shared().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return Shared().onUnitSphere(); }
    static Quaternion rotation() { return Shared().rotation(); }

    // The process-wide source behind the statics. Main thread only.
    static RandomSource& Shared();
};

}  // namespace engine

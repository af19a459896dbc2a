/*
 * Starts delayed calls on an owner component and steps time past their delays to see which ones
 * run. The three calls add 1, 10 and 100 to one counter, so its value shows which of them fired.
 * It has to stay at 1, because the second call is stopped and the third loses its owner.
 */
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/routines/DelayedCall.h"
#include "engine/testing/World.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class Owner : public Behaviour {};

TEST(DelayedCallTest, RunsOnceAfterTheWaitAndNeverAfterAStopOrTheOwnersEnd) {
    engine::testing::World world;
    auto& obj = world.CreateObject("owner");
    auto& owner = obj.AddComponent<Owner>();

    int ran = 0;
    StartDelayedCall(owner, 0.5f, [&] { ++ran; });
    world.StepSeconds(0.45);
    EXPECT_EQ(ran, 0);
    world.StepSeconds(0.1);
    EXPECT_EQ(ran, 1);
    world.StepSeconds(1.0);
    EXPECT_EQ(ran, 1);

    Coroutine stopped = StartDelayedCall(owner, 0.2f, [&] { ran += 10; });
    StopDelayedCall(owner, stopped);
    EXPECT_FALSE(stopped.IsRunning());
    world.StepSeconds(0.5);
    EXPECT_EQ(ran, 1);

    StartDelayedCall(owner, 0.2f, [&] { ran += 100; });
    // Deactivating the object is enough to end the pending call; the owner need not be destroyed.
    obj.SetActive(false);
    world.StepSeconds(0.5);
    EXPECT_EQ(ran, 1);
}

}  // namespace

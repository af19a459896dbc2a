#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "services/ServicesFixture.h"
#include "services/telemetry/TotalTimeCounter.h"

using namespace services_test;
using sdk::analytics::UserPropertyValue;
using ZeltaSDK::DataModel;

namespace {

class TotalTimeCounterTest : public ServicesTest {
protected:
    void Play(int frames, double seconds) {
        for (int i = 0; i < frames; ++i) world.StepFrame(seconds);
    }
};

TEST_F(TotalTimeCounterTest, WholeMinutesAreCountedAcrossRunsAndReported) {
    AmplitudeManager::InitSDK("k", "");
    auto* counter = &world.CreateObject("Timer").AddComponent<TotalTimeCounter>();
    Play(240, 0.25);
    EXPECT_EQ(DataModel::TotalTimeCounter().Value(), 1);
    EXPECT_EQ(analytics->LastUserProperty("active_playtime"), UserPropertyValue(1));

    // The excess over a minute is dropped: 60.0625 s, then 59.95 s more count one minute only.
    Play(239, 0.25);
    Play(1, 0.3125);
    EXPECT_EQ(DataModel::TotalTimeCounter().Value(), 2);
    Play(239, 0.25);
    Play(1, 0.2);
    EXPECT_EQ(DataModel::TotalTimeCounter().Value(), 2);

    // A partial minute is lost at the end of a run: 59.9 s here and 30 s in the next run add nothing.
    engine::Object::Destroy(&counter->gameObject());
    world.Step();
    counter = &world.CreateObject("Timer").AddComponent<TotalTimeCounter>();
    Play(599, 0.1);
    engine::Object::Destroy(&counter->gameObject());
    world.Step();
    counter = &world.CreateObject("Timer").AddComponent<TotalTimeCounter>();
    Play(300, 0.1);
    EXPECT_EQ(DataModel::TotalTimeCounter().Value(), 2);
}

}  // namespace

/*
 * Checks which haptic pattern each vibration type plays, that the saved vibration setting silences
 * them, and that a series is throttled. Calls go through the helper to a recording sink, whose
 * event list is what the tests compare. The setting and the series gate are shared by the whole
 * process, so saved state is reset before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/utils/HelperHaptics.h"
#include "engine/haptics/Haptics.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/World.h"
#include "persistence/DataManipulation.h"
#include "persistence/DataModel.h"
#include "support/ProcessReset.h"

using engine::HapticPattern;
using namespace ZeltaSDK;

namespace {

// The sink is installed for each test and removed afterwards, so later code does not keep
// recording into it.
class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        zelta::testsupport::ForgetSavedState();
        engine::Haptics::SetSink(sink);
    }
    void TearDown() override {
        engine::Haptics::SetSink(nullptr);
    }
    std::vector<HapticPattern> Felt() const {
        std::vector<HapticPattern> felt;
        for (const auto& e : sink->events) felt.push_back(e.pattern);
        return felt;
    }

    std::shared_ptr<engine::RecordingHapticSink> sink = std::make_shared<engine::RecordingHapticSink>();
    engine::testing::World world;
    // A bare behaviour that stands in for the component whose routine reopens the series. It is
    // declared after the world that creates it.
    engine::Behaviour& caller = world.CreateObject("Caller").AddComponent<engine::Behaviour>();
};

TEST_F(HapticsTest, EachTypePlaysItsPattern) {
    // Eight types go in and six patterns come out: MenuButton and the undefined value 9 play
    // nothing, and Click shares the light impact with Light.
    for (auto type : {VibrationType::Light, VibrationType::Medium, VibrationType::Success, VibrationType::Fail, VibrationType::Click,
                      VibrationType::Hard, VibrationType::MenuButton, static_cast<VibrationType>(9)})
        Helper::Vibrate(type);
    EXPECT_EQ(Felt(), (std::vector<HapticPattern>{HapticPattern::LightImpact, HapticPattern::MediumImpact, HapticPattern::Success,
                                                  HapticPattern::Failure, HapticPattern::LightImpact, HapticPattern::HeavyImpact}));
}

TEST_F(HapticsTest, WithVibrationOffNothingPlaysAndTheSeriesIsUntouched) {
    DataModel::IsVibrationOpen().SetValue(false);
    Helper::Vibrate(VibrationType::Hard);
    Helper::VibrateSeries(caller, VibrationType::Medium);
    EXPECT_TRUE(Felt().empty());
    // The series call gave up before closing the gate; had it closed it, the next series would
    // wait although nothing was felt.
    EXPECT_TRUE(Helper::isNextVibrateReady);
}

TEST_F(HapticsTest, ASeriesVibratesOncePerTick) {
    world.Step();
    Helper::VibrateSeries(caller, VibrationType::Medium, 0.3f);
    world.StepSeconds(0.1);
    // Only 0.1 s of the 0.3 s interval has passed, so this call is dropped rather than queued and
    // the count stays at 1.
    Helper::VibrateSeries(caller, VibrationType::Light, 0.3f);
    EXPECT_EQ(sink->events.size(), 1u);
    Helper::Vibrate(VibrationType::Success);  // plain vibrations ignore the throttle
    world.StepSeconds(0.25);  // 0.35 s after the first call
    Helper::VibrateSeries(caller, VibrationType::Light, 0.3f);
    EXPECT_EQ(Felt(), (std::vector<HapticPattern>{HapticPattern::MediumImpact, HapticPattern::Success, HapticPattern::LightImpact}));
}

// The gate is shared, so a caller destroyed in the middle of an interval must not leave it closed
// for others.
TEST_F(HapticsTest, ASeriesReopensAfterTheCallerThatWouldReopenItIsGone) {
    auto& level = world.CreateObject("Level");
    auto& levelComponent = level.AddComponent<engine::Behaviour>();
    world.Step();
    Helper::VibrateSeries(levelComponent, VibrationType::Medium, 0.3f);
    engine::Object::Destroy(&level);  // its routine ends with it
    world.StepSeconds(0.2);
    // At 0.2 s the interval is still running. Losing the caller does not open the gate early, so
    // this call is dropped.
    Helper::VibrateSeries(caller, VibrationType::Medium, 0.3f);
    EXPECT_EQ(sink->events.size(), 1u);
    // The total is now 0.35 s, beyond the 0.3 s interval, and the next call plays although the
    // first caller's routine never finished.
    world.StepSeconds(0.15);
    Helper::VibrateSeries(caller, VibrationType::Medium, 0.3f);
    EXPECT_EQ(sink->events.size(), 2u);
}

}  // namespace

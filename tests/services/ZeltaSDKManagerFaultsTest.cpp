/*
 * Runs the start-up against broken surroundings: configuration assets that are absent, malformed
 * or mistyped, one that turns the remote configuration off, and a device clock that throws on its
 * first reading. In each run the caller must get exactly one answer and the consent routine must
 * still come to its decision. The asset cases also check that mediation and attribution start only
 * when the asset can be used. The content folder and the clock are process-wide, so each is
 * replaced for a limited stretch and then put back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/runtime/Errors.h"
#include "engine/time/Clock.h"
#include "tests/services/StartupFixture.h"

namespace startup_test {
namespace {

namespace fs = std::filesystem;

// The content root moved to a folder of the test's own for the life of the object.
class ContentRootOverride {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may not stay valid once the environment changes. The folder is created here since the test
    // writes the asset with an ofstream, which makes no directories.
    explicit ContentRootOverride(const fs::path& root) {
        if (const char* previous = std::getenv("ZELTA_CONTENT_DIR")) previous_ = previous;
        fs::create_directories(root);
        setenv("ZELTA_CONTENT_DIR", root.c_str(), 1);
    }
    ~ContentRootOverride() {
        if (previous_) {
            setenv("ZELTA_CONTENT_DIR", previous_->c_str(), 1);
        } else {
            unsetenv("ZELTA_CONTENT_DIR");
        }
    }

private:
    // Empty means the variable was not set before, which the destructor restores by unsetting it;
    // a variable set to an empty text is a different state and is put back as such.
    std::optional<std::string> previous_;
};

// All values here have the right type and only "Firebase" is off, so the asset is usable: the
// remote configuration answers with a failure, yet ads and attribution start.
constexpr const char* kConfigWithoutRemoteConfiguration = R"({
  "AppsflyerDevKey": "dev-key-x",
  "AppLovinKey": "sdk-key-x",
  "ANDROIDApplovinIntersititialUnitId": "inter-x",
  "ANDROIDApplovinRewarded_UnitId": "rv-x",
  "ANDROIDApplovinBannerUnitId": "banner-x",
  "AppStoreAppId": "id1",
  "Firebase": false
})";

struct ConfigCase {
    const char* name;
    const char* text;  // null: no asset at all
    bool usable;
};

// The case's name, not its bytes, in the test listing.
void PrintTo(const ConfigCase& c, std::ostream* os) { *os << c.name; }

class ConfigurationAsset : public StartupTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigurationAsset, TheRemoteConfigurationAnswersAtOnceAndAdsStartOnlyWithAUsableAsset) {
    const ConfigCase& c = GetParam();
    // The override is in place before Sdk() creates the component and lasts to the end of the test
    // body, so the frames stepped below run with it too.
    ContentRootOverride root(world.dataDir() / "content");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Init. For the null case the folder stays empty.
    if (c.text) std::ofstream(world.dataDir() / "content" / "SDK Config File.json") << c.text;

    bool facadeMadeWhenAnswered = false;
    // The test passes its own callback instead of using the fixture's Init, because it has to read
    // the state of the facade at the very moment of the answer.
    Sdk().Init([&](ZeltaSDK::RemoteConfigResponse response) {
        facadeMadeWhenAnswered = ZeltaSDK::AdManager::isInitialized();
        answers.push_back(std::move(response));
    });

    // Answered inside Init, as a failure, without a fetch; the ad facade exists by then when it can.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].isSuccess);
    EXPECT_FALSE(answers[0].remoteConfig);
    EXPECT_TRUE(remote->Calls().empty());
    EXPECT_EQ(facadeMadeWhenAnswered, c.usable);
    EXPECT_EQ(world.logs().Contains("The service configuration \"SDK Config File\""), !c.usable);
    EXPECT_TRUE(timeline->Has("social Init"));

    ASSERT_TRUE(RunStartup());
    // The additional frames give a wrong second answer time to show up before the count is checked
    // again.
    world.Step(5);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(timeline->Has("mediation InitializeSdk"), c.usable);
    EXPECT_EQ(attribution->IsStarted(), c.usable);
    if (!c.usable) {
        EXPECT_TRUE(world.logs().Contains("[ZeltaSDKManager] No service configuration: the ad and attribution SDKs are not started."));
    } else {
        EXPECT_EQ(attribution->DevKey(), "dev-key-x");
    }
    // Only the last case has these keys in its asset, so it is the one in which they could reach
    // the log.
    EXPECT_FALSE(world.logs().Contains("sdk-key-x"));
    EXPECT_FALSE(world.logs().Contains("dev-key-x"));
}

// The unusable cases fail at different depths: no file, valid JSON that is an array, an object
// with a text where a boolean belongs, and text that does not parse.
INSTANTIATE_TEST_SUITE_P(Startup, ConfigurationAsset,
                         ::testing::Values(ConfigCase{"Missing", nullptr, false},
                                           ConfigCase{"NotAnObject", "[1, 2]", false},
                                           ConfigCase{"WrongType", R"({"Firebase": "yes"})", false},
                                           ConfigCase{"NoJson", "Firebase = on", false},
                                           ConfigCase{"RemoteConfigurationOff", kConfigWithoutRemoteConfiguration, true}),
                         [](const ::testing::TestParamInfo<ConfigCase>& info) { return std::string(info.param.name); });

// A device clock whose first reading fails: the first step of Init (the first-session test) throws.
class FailingClock : public engine::Clock {
public:
    explicit FailingClock(std::shared_ptr<engine::Clock> inner) : inner_(std::move(inner)) {}
    double RealtimeSinceStartup() const override { return inner_->RealtimeSinceStartup(); }
    // With failuresLeft at 1 the first call lowers it to 0 and throws, and the second returns the
    // inner clock's time. The counter is mutable because this method is const.
    engine::DateTime UtcNow() const override {
        if (failuresLeft > 0) {
            --failuresLeft;
            throw engine::InvalidOperation("the device clock cannot be read");
        }
        return inner_->UtcNow();
    }
    engine::TimeSpan UtcOffset() const override { return inner_->UtcOffset(); }
    mutable int failuresLeft = 1;

private:
    std::shared_ptr<engine::Clock> inner_;
};

TEST_F(StartupTest, AFailingStepOfInitIsLoggedAndTheStartUpStillAnswersOnceAndGoesOn) {
    const std::shared_ptr<engine::Clock> deviceClock = engine::Clock::SharedDevice();
    auto failing = std::make_shared<FailingClock>(deviceClock);
    engine::Clock::SetDevice(failing);
    EXPECT_NO_THROW(Init());
    // The real device clock goes back before the frames are stepped and before the time comparison
    // below.
    engine::Clock::SetDevice(deviceClock);

    // Zero shows that the failing reading did take place; without it the test could pass with no
    // fault at all.
    EXPECT_EQ(failing->failuresLeft, 0);
    EXPECT_TRUE(world.logs().Contains("the device clock cannot be read"));
    // The step that threw leaves isFirstSession false, while the session id and start time are
    // still set, so one failed step does not take the following ones with it. No frame has passed
    // since Init, hence the start time equals the current time.
    EXPECT_FALSE(Sdk().isFirstSession);
    EXPECT_FALSE(Sdk().sessionID.empty());
    EXPECT_EQ(Sdk().GetStartTime(), engine::DateTime::Now());
    EXPECT_TRUE(ZeltaSDK::AdManager::isInitialized());
    EXPECT_TRUE(timeline->Has("social Init"));
    ASSERT_TRUE(RunStartup());
    ASSERT_TRUE(world.StepUntil([this] { return !answers.empty(); }, 600));
    world.Step(5);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_TRUE(timeline->Has("mediation InitializeSdk"));
    EXPECT_TRUE(attribution->IsStarted());
}

}  // namespace
}  // namespace startup_test

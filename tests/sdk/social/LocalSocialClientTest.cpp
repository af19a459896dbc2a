/*
 * Checks the local social client, whose Init answers through a callback on a later frame with a
 * scripted result and delay. It also records calls and app events in order, and passes ShowGame
 * straight on to the hide callback given to Init.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/World.h"
#include "sdk/social/LocalSocialClient.h"

namespace {

using sdk::social::LocalSocialClient;
using Kind = LocalSocialClient::Call::Kind;

struct LocalSocialClientTest : ::testing::Test {
    engine::testing::World world;
    std::shared_ptr<LocalSocialClient> client = std::make_shared<LocalSocialClient>();
};

TEST_F(LocalSocialClientTest, InitAnswersLaterAsScripted) {
    int completions = 0;
    client->Init([&] { ++completions; }, nullptr);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(client->IsInitialized());
    world.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(client->IsInitialized());

    auto failing = std::make_shared<LocalSocialClient>();
    // Scripts a failing start that takes 1 s: no callback at 0.5 s, one at 1.1 s. The callback
    // runs for a failure too, so its arrival doesn't mean success and callers have to ask
    // IsInitialized.
    failing->ScriptInit({false, 1.0});
    failing->Init([&] { ++completions; }, nullptr);
    world.StepSeconds(0.5);
    EXPECT_EQ(completions, 1);
    world.StepSeconds(0.6);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(failing->IsInitialized());
}

TEST_F(LocalSocialClientTest, TheOwnInterfaceCallsTheHideCallbackAndCallsAreRecorded) {
    std::vector<bool> shown;
    // A null completion callback is accepted. No frame is stepped in this test, so the hide
    // callback works from inside ShowGame and doesn't wait for Init to finish.
    client->Init(nullptr, [&](bool isGameShown) { shown.push_back(isGameShown); });
    client->ShowGame(false);
    client->ShowGame(true);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    client->ActivateApp();
    client->SetAdvertiserTrackingEnabled(true);
    client->LogAppEvent("ad_impression", std::nullopt, {{"value", 0.25}});
    // The two ShowGame calls are absent from the record; the four listed are the calls a game
    // would make.
    EXPECT_EQ(client->CallKinds(),
              (std::vector<Kind>{Kind::Init, Kind::ActivateApp, Kind::SetAdvertiserTrackingEnabled, Kind::LogAppEvent}));
    EXPECT_EQ(client->AdvertiserTrackingEnabled(), true);
    ASSERT_EQ(client->AppEvents().size(), 1u);
    EXPECT_EQ(client->AppEvents()[0].name, "ad_impression");
}

}  // namespace

// The main scene's server clock: created with the scene, it fetches once; a reply syncs the clock,
// a failure leaves it on the device's UTC with one error line. Another load of the scene does not
// fetch again (the clock's component is kept with the managers, and a second copy removes itself).
#include <gtest/gtest.h>

#include <string>

#include "core/localization/Localizator.h"
#include "core/servertime/ServerTimeService.h"
#include "core/servertime/ZeltaDateUtils.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/time/Clock.h"
#include "flow/levels/LevelManager.h"
#include "flow/result/SuccessPanelManager.h"
#include "flow/scenes/MainSceneNew.h"
#include "persistence/DataModel.h"
#include "services/ServicesFixture.h"
#include "tests/engine/net/TestServers.h"

namespace {

using engine::DateTime;
using Zelta::ServerTime::ServerTimeService;
using Zelta::Utils::ZeltaDateUtils;

void Replies(httplib::Server& s, net_tests::LoopbackServer&) {
    s.Get("/getServerTimeV1", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"serverTime": "2024-05-01T12:00:00Z"})", "application/json");
    });
}

class MainSceneServerClockTest : public services_test::ServicesTest {
protected:
    MainSceneServerClockTest() {
        Localizator::InitializeLocalizator();
        ZeltaSDK::DataModel::CharacterSelectionEnded().SetValue(true);
        ZeltaSDK::DataModel::CurrentLevel().SetValue(3);
        MainSceneNew::Register();
    }
    ~MainSceneServerClockTest() override {
        world.StepSeconds(1.0);
        world.runtime().Scenes().UnloadEverything();
        ForgetProcessState();
    }
    int ServerTimeErrors() {
        int n = 0;
        for (const std::string& line : world.logs().Texts(engine::LogLevel::Error))
            if (line.find("[ServerTime]") != std::string::npos) ++n;
        return n;
    }

    net_tests::LoopbackServer server{Replies};
};

TEST_F(MainSceneServerClockTest, TheSceneSyncsTheClockOnceAtItsStart) {
    ServerTimeService::OverrideRemoteUrl(server.Url("/getServerTimeV1"));
    world.LoadScene(MainSceneNew::kSceneName);
    ASSERT_TRUE(net_tests::PumpUntil(world, [] { return ZeltaDateUtils::IsSynced(); }));
    const double sinceSync = (ZeltaDateUtils::GetServerTime() - DateTime(2024, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc)).TotalSeconds();
    EXPECT_GE(sinceSync, 0.0);
    EXPECT_LT(sinceSync, 5.0);
    EXPECT_EQ(server.hits, 1);

    // The scene loaded again: its copy of the managers removes itself before its clock fetches.
    world.LoadScene(MainSceneNew::kSceneName);
    world.StepSeconds(2.0);
    EXPECT_EQ(server.hits, 1);
    EXPECT_EQ(ServerTimeErrors(), 0);
}

TEST_F(MainSceneServerClockTest, AFailedFetchLeavesTheDevicesUtcAndOneErrorLine) {
    // The fixture's address refuses at once.
    world.LoadScene(MainSceneNew::kSceneName);
    ASSERT_TRUE(net_tests::PumpUntil(world, [this] { return ServerTimeErrors() > 0; }));
    world.StepSeconds(2.0);
    EXPECT_FALSE(ZeltaDateUtils::IsSynced());
    EXPECT_EQ(ZeltaDateUtils::GetServerTime(), engine::Clock::Device().UtcNow());
    EXPECT_EQ(ServerTimeErrors(), 1);
}

}  // namespace

#pragma once
// A booted engine with the vendor stand-ins installed, a data folder for analytics.jsonl, and the
// process-wide state of the services, the bus and the data models made fresh. Restart() ends the
// "process" and starts the next run on the same save.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/ZeltaBus.h"
#include "core/servertime/ServerTimeService.h"
#include "engine/runtime/Application.h"
#include "engine/tasks/MainThread.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "persistence/BombUIDataModel.h"
#include "persistence/DataManipulation.h"
#include "persistence/DataModel.h"
#include "persistence/IslandDataModel.h"
#include "persistence/ShooterUIDataModel.h"
#include "sdk/analytics/LocalAnalyticsClient.h"
#include "sdk/remoteconfig/LocalRemoteConfigService.h"
#include "services/ServicesSettings.h"
#include "services/analytics/AmplitudeManager.h"
#include "services/experiments/AmplitudeExperimentManager.h"
#include "services/remoteconfig/FirebaseManager.h"

namespace services_test {

using sdk::analytics::LocalAnalyticsClient;
using sdk::remoteconfig::LocalRemoteConfigService;

class ServicesTest : public ::testing::Test {
protected:
    explicit ServicesTest(engine::testing::World::Options options = {}) : world(options) {
        ForgetProcessState();
        engine::Application::SetPersistentDataPath(world.dataDir());
        InstallVendors();
    }
    ~ServicesTest() override {
        remote->WaitForWorkers();
        engine::MainThread::Drain();
        ForgetProcessState();
        Zelta::ServerTime::ServerTimeService::ClearRemoteUrlOverride();
        sdk::remoteconfig::RemoteConfigService::SetInstance(nullptr);
        sdk::analytics::AnalyticsClient::SetInstance(nullptr);
        engine::Application::SetPersistentDataPath({});
    }

    static void ForgetProcessState() {
        engine::testing::ResetProcessState();
        // No test waits on a name lookup (slow on a busy machine, and a request still out at the end
        // of a test keeps itself alive): the experiment service's address refuses at once.
        ServicesSettings settings = ServicesSettings::Current();
        settings.experimentEndpoint = "http://127.0.0.1:9/vardata";
        ServicesSettings::Set(settings);
        // The same for the server clock of the main scene: it stays on the device's clock.
        Zelta::ServerTime::ServerTimeService::OverrideRemoteUrl("http://127.0.0.1:9/getServerTimeV1");
    }

    // The next run of the game: fresh process state and vendors, the same save.
    void Restart() {
        remote->WaitForWorkers();
        engine::MainThread::Drain();
        ForgetProcessState();
        InstallVendors();
    }

    // Runs the remote-configuration start-up to its answer, which it returns.
    ZeltaSDK::RemoteConfigResponse StartRemoteConfig() {
        std::vector<ZeltaSDK::RemoteConfigResponse> answers;
        ZeltaSDK::FirebaseManager::Init([&](ZeltaSDK::RemoteConfigResponse r) { answers.push_back(std::move(r)); });
        EXPECT_TRUE(world.StepUntil([&] { return !answers.empty(); }, 600));
        return answers.empty() ? ZeltaSDK::RemoteConfigResponse{} : answers.front();
    }

    // Events that reached the product-analytics service since `from`.
    std::vector<LocalAnalyticsClient::Event> EventsSince(size_t from) const {
        const auto& all = analytics->Events();
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }

    engine::testing::World world;
    std::shared_ptr<LocalRemoteConfigService> remote;
    std::shared_ptr<LocalAnalyticsClient> analytics;

private:
    void InstallVendors() {
        remote = std::make_shared<LocalRemoteConfigService>();
        sdk::remoteconfig::RemoteConfigService::SetInstance(remote);
        analytics = std::make_shared<LocalAnalyticsClient>();
        sdk::analytics::AnalyticsClient::SetInstance(analytics);
    }
};

}  // namespace services_test

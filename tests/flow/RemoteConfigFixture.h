#pragma once
// The main scene's pieces that the remote-configuration callback reaches (game manager, level
// manager, main page with its cross-promotion button, tribune button, two spinner gates of which one
// is inactive, rank table, roadmap, inventory, splash, service start-up, home layout), the save in a
// file, and the shipped remote values as the stand-in serves them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/json/Json.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/ContentPath.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/loading/SplashScreen.h"
#include "liveops/LuckySpinnerMainButtonGate.h"
#include "liveops/LuckySpinnerRemoteOverrides.h"
#include "minigames/stadium/TribuneUIManager.h"
#include "persistence/ContentSettings.h"
#include "persistence/RaceEventDataModel.h"
#include "persistence/TribuneUIDataModel.h"
#include "progression/InventoryManager.h"
#include "progression/RankManager.h"
#include "progression/RoadmapPresenter.h"
#include "sdk/remoteconfig/LocalCrashReports.h"
#include "services/ServicesFixture.h"
#include "services/ZeltaSDKManager.h"
#include "support/ProcessReset.h"

namespace remote_config_test {

using Values = std::map<std::string, std::string>;

class RemoteConfigTest : public services_test::ServicesTest {
protected:
    RemoteConfigTest() : savedFacts(engine::Device::Facts()) {
        engine::CrashReport::SetSink(crashReports);
        engine::PlayerPrefs::Open(world.dataDir());
        ForgetPersistedState();
        // The experiment fetch that starts with analytics stays on loopback.
        ServicesSettings settings = ServicesSettings::Current();
        settings.experimentEndpoint = "http://127.0.0.1:9/vardata";
        ServicesSettings::Set(settings);
        BuildManagers();
        world.Step();
        world.logs().Clear();
    }
    ~RemoteConfigTest() override {
        // The experiment fetch that a started analytics sent ends (refused on loopback) before the world goes.
        if (AmplitudeManager::isInit()) world.StepUntil([] { return AmplitudeExperimentManager::IsFetched(); }, 600);
        engine::Device::SetFacts(savedFacts);
        engine::Application::SetUrlHandler(nullptr);
        ForgetPersistedState();
    }

    // The shipped content/remote-config.json as the stand-in serves it: strings as their text, any
    // other value as its compact JSON.
    static Values Shipped() {
        const auto text = engine::ReadContentText("remote-config.json");
        EXPECT_TRUE(text) << "content/remote-config.json is missing";
        Values values;
        if (!text) return values;
        const engine::Json::Value document = engine::Json::Parse(*text);
        for (auto it = document.begin(); it != document.end(); ++it) values[it.key()] = engine::Json::RawText(it.value());
        return values;
    }
    // The shipped values with analytics kept off (this build listed), for rows other than analytics.
    static Values Quiet() {
        Values values = Shipped();
        values["amplitute_vers"] = engine::Application::version();
        return values;
    }
    static Values With(Values values, const std::string& key, const std::string& value) {
        values[key] = value;
        return values;
    }
    static Values Without(Values values, const std::string& key) {
        values.erase(key);
        return values;
    }

    void Apply(const Values& values) {
        auto map = std::make_shared<ZeltaSDK::RemoteConfigResponse::ConfigMap>();
        for (const auto& [key, text] : values)
            map->emplace(key, sdk::remoteconfig::ConfigValue(text, sdk::remoteconfig::ValueSource::RemoteValue));
        ZeltaSDK::RemoteConfigResponse response;
        response.remoteConfig = map;
        response.isSuccess = true;
        game->SetFirebaseRemoteConfigDatas(response);
    }
    void ApplyFailed() { game->SetFirebaseRemoteConfigDatas(ZeltaSDK::RemoteConfigResponse{}); }

    std::vector<std::string> Warnings() { return world.logs().Texts(engine::LogLevel::Warning); }
    std::vector<std::string> Errors() { return world.logs().Texts(engine::LogLevel::Error); }
    size_t WarningsNaming(const std::string& key) {
        size_t count = 0;
        for (const auto& text : Warnings())
            if (text.find("\"" + key + "\"") != std::string::npos) ++count;
        return count;
    }
    // The watched calls, in order.
    std::vector<std::string> WatchedCalls() {
        std::vector<std::string> calls;
        for (const auto& call : crashReports->Calls())
            if (call.key == "Last Called Function") calls.push_back(call.text);
        return calls;
    }

    void SetAppVersion(const std::string& version) {
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.appVersion = version;
        engine::Device::SetFacts(facts);
    }

    // What the next run would read from the save.
    void ReopenStore() {
        ForgetPersistedState();
        engine::PlayerPrefs::Open(world.dataDir());
    }

    std::shared_ptr<sdk::remoteconfig::LocalCrashReports> crashReports = std::make_shared<sdk::remoteconfig::LocalCrashReports>();
    engine::Ref<GameManager> game;
    engine::Ref<LevelManager> levels;
    engine::Ref<MainPageManager> mainPage;
    engine::Ref<RankManager> ranks;
    engine::Ref<TribuneUIManager> tribune;
    engine::Ref<engine::GameObject> homeLayout, crossPromoButton, tribuneLock;
    engine::Ref<engine::UIText> tribuneLevelText;
    // Gate 0 on an active object, gate 1 on an inactive one: content and lock look of each.
    engine::Ref<engine::GameObject> gateContent[2], gateLock[2];

private:
    static void ForgetPersistedState() {
        ForgetProcessState();
        zelta::testsupport::ForgetSavedState();
    }

    void BuildManagers() {
        using engine::GameObject;
        GameObject& managers = world.CreateObject("Managers");
        auto& gm = managers.AddComponent<GameManager>();
        // The tests hand the answer to the application themselves: no start-up of its own.
        gm.SetEnabled(false);
        game = gm;
        auto& lm = managers.AddComponent<LevelManager>();
        for (int type = 0; type < 14; ++type) lm.levelNames.push_back("Level_" + std::to_string(type));
        levels = lm;

        auto& rankTable = managers.AddComponent<RankManager>();
        for (int i = 0; i < 13; ++i) rankTable.rankData.push_back({"Rank " + std::to_string(i), -1});
        ranks = rankTable;
        gm.rankManager = rankTable;
        gm.roadmapPresenter = managers.AddComponent<Zelta::Game::Component::Roadmap::RoadmapPresenter>();
        gm.splash = managers.AddComponent<SplashScreen>();
        // The splash's own decision is tested with the start-up; here it only has to be reached.
        gm.splash->firstOpen = true;
        managers.AddComponent<InventoryManager>();
        auto& sdk = managers.AddComponent<ZeltaSDKManager>();
        sdk.sessionID = "4242";
        sdk.isFirstSession = true;

        GameObject& home = world.CreateObject("HomeLayout");
        home.SetActive(false);
        homeLayout = home;
        gm.homeLayout = home;

        auto& page = world.CreateObject("MainPage").AddComponent<MainPageManager>();
        GameObject& promo = page.gameObject().CreateChild("CrossPromoButton");
        promo.SetActive(false);
        page.crossPromoButton = promo;
        crossPromoButton = promo;
        mainPage = page;

        auto& tribuneUi = world.CreateObject("TribuneUI").AddComponent<TribuneUIManager>();
        GameObject& lock = tribuneUi.gameObject().CreateChild("Lock");
        tribuneUi.lockObj = lock;
        tribuneLock = lock;
        tribuneUi.lvlTxt = tribuneUi.gameObject().CreateChild("LvlTxt").AddComponent<engine::UIText>();
        tribuneLevelText = tribuneUi.lvlTxt;
        tribune = tribuneUi;

        for (int i = 0; i < 2; ++i) {
            GameObject& button = world.CreateObject("SpinnerButton" + std::to_string(i));
            auto& gate = button.AddComponent<LuckySpinnerMainButtonGate>();
            gate.content = button.CreateChild("Content");
            gate.lockOverlay = button.CreateChild("Lock");
            gateContent[i] = gate.content;
            gateLock[i] = gate.lockOverlay;
            if (i == 1) button.SetActive(false);
        }
    }

    engine::DeviceFacts savedFacts;
};

}  // namespace remote_config_test

#pragma once
// The shipped main scene with its result panels, for tapping them by path: the save in a file (so a
// reopened store shows what a later run would find), English texts, a scripted ad back-end, a synced
// server clock, the scene's toast pool and a small rank table, and the probe level as every level type.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "core/servertime/ZeltaDateUtils.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/ScenePaths.h"
#include "flow/result/FailPanelManager.h"
#include "flow/game/GameManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/toasts/InGameNotification.h"
#include "flow/result/KarvoMultiplyManager.h"
#include "flow/LevelFlowFixture.h"
#include "flow/levels/LevelManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/currency/ResourceManager.h"
#include "flow/result/SuccessPanelManager.h"
#include "flow/levels/Transition.h"
#include "flow/scenes/MainSceneNew.h"
#include "progression/RankManager.h"
#include "services/ServicesFixture.h"
#include "services/ads/AdsFixture.h"
#include "support/ProcessReset.h"

namespace result_panels_test {

using level_flow_test::ProbeLevel;
using ZeltaSDK::AdManager;
using ZeltaSDK::DataModel;

struct Balances {
    int32_t gold = 0;
    int32_t diamonds = 0;
    int64_t xp = 0;
    int32_t badges = 0;
    friend bool operator==(const Balances&, const Balances&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Balances& b) {
        return out << "{gold " << b.gold << ", diamonds " << b.diamonds << ", xp " << b.xp << ", badges " << b.badges
                   << "}";
    }
};

class ResultPanelsTest : public services_test::ServicesTest {
protected:
    static inline const engine::DateTime kServerNow = engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    static constexpr const char* kSuccess = "Canvas/SuccessPanel";
    static constexpr const char* kClaim = "Canvas/SuccessPanel/Panel/Buttons/ClaimButton";
    static constexpr const char* kVideo = "Canvas/SuccessPanel/Panel/Buttons/VideoButton";
    static constexpr const char* kNext = "Canvas/SuccessPanel/Panel/Buttons/NextLevelButton";
    static constexpr const char* kFail = "Canvas/FailPanel";
    static constexpr const char* kContinue = "Canvas/FailPanel/ContinueButton";
    static constexpr const char* kReplay = "Canvas/FailPanel/ReplayButton";

    ResultPanelsTest() : screen(1080, 1920) {
        engine::PlayerPrefs::Open(world.dataDir());
        zelta::testsupport::ForgetSavedState();
        AmplitudeManager::InitSDK("k", "");
        AdManager::SetMediationFactory([this](ZeltaSDK::MediationSetup) -> std::shared_ptr<ZeltaSDK::IMediation> {
            return ads;
        });
        AdManager::Init("sdk-key", "banner-1", "inter-1", "rv-1");
        // Long enough ago that a ready interstitial is due.
        AdManager::SetLastInterstitial(engine::DateTime::Now().AddSeconds(-3600));
        Zelta::Utils::ZeltaDateUtils::SyncToServer(kServerNow);
        DataModel::Language().SetValue(0);
        Localizator::InitializeLocalizator();
        // The narrator's level introductions would cover the panels these tests tap.
        DataModel::IsCaptainShowedLevels().SetValue(std::make_shared<std::vector<bool>>(14, true));

        MainSceneNew::Register();
        world.LoadScene(MainSceneNew::kSceneName);
        world.Step();
        // Every level type plays the probe.
        for (const std::string& name : LevelManager::instance()->levelNames)
            engine::SceneRegistry::Register(name, [name](engine::Scene& scene) {
                scene.CreateGameObject(name).AddComponent<ProbeLevel>().sceneName = name;
            });
        game = GameManager::instance();
        success = game->successPanel;
        fail = game->failPanel;
        // Inside the home layout, which stays hidden until the remote configuration has been applied.
        mainPage = engine::FindObjectOfType<MainPageManager>(true);
        transition = Transition::instance();
        AddRanks();
    }

    ~ResultPanelsTest() override {
        // The scene's start-up fetches the remote configuration; let it answer before the teardown.
        world.StepSeconds(1.0);
        std::vector<std::string> levelNames;
        if (LevelManager* levels = LevelManager::instance()) levelNames = levels->levelNames;
        world.runtime().Scenes().UnloadEverything();
        for (const std::string& name : levelNames) engine::SceneRegistry::Unregister(name);
        ForgetProcessState();
    }

    // ---- the scene -----------------------------------------------------------------------------------

    engine::GameObject* Find(const std::string& path) const {
        return scene_paths::FindInScene(MainSceneNew::kSceneName, path);
    }
    // A finger's tap on the element's centre, through the event system.
    void TapPath(const std::string& path) { scene_paths::TapAt(world, Find(path), path); }
    std::string TextAt(const std::string& path) const {
        auto* target = Find(path);
        auto* text = target ? target->GetComponent<engine::UIText>() : nullptr;
        return text ? text->text() : "<no text at " + path + ">";
    }
    bool Shown(const std::string& path) const {
        auto* target = Find(path);
        return target && target->activeInHierarchy();
    }
    bool StepUntilUncovered() {
        return world.StepUntil([this] { return !transition->IsCovering(); }, 600);
    }

    // The panel as the result flow opens it.
    void OpenSuccess(float successPercentage) {
        success->gameObject().SetActive(true);
        success->Show(successPercentage, true);
    }
    void OpenFail(bool isMainLevel, std::function<void(bool)> onDialogResult = nullptr) {
        fail->gameObject().SetActive(true);
        fail->Show(std::move(onDialogResult), isMainLevel);
    }

    // A level played from the main page, through the transition.
    ProbeLevel& PlayFirstLevel() {
        transition->Show(Transition::LoadType::Load, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        auto* probe = LoadedProbe();
        if (!probe) throw std::runtime_error("the probe level did not load");
        return *probe;
    }
    // The probe of the level scene loaded last, while it is loaded.
    static ProbeLevel* LoadedProbe() {
        LevelManager* levels = LevelManager::instance();
        engine::Scene* scene = levels ? engine::SceneManager::GetSceneByName(levels->_loadedLevelSceneName) : nullptr;
        if (!scene || scene->rootCount() == 0) return nullptr;
        return scene->GetRootGameObjects().front()->GetComponent<ProbeLevel>();
    }

    // ---- state ---------------------------------------------------------------------------------------

    static Balances Read() {
        return {DataModel::GoldCount().Value(), DataModel::DiamondCount().Value(), DataModel::XP().Value(),
                DataModel::CurrentBadgeAmount().Value()};
    }
    static void ZeroBalances() {
        DataModel::GoldCount().SetValue(0);
        DataModel::DiamondCount().SetValue(0);
        DataModel::XP().SetValue(0);
        DataModel::CurrentBadgeAmount().SetValue(0);
    }
    // A boost that runs for 30 minutes from the server's now, as a started boost persists it.
    static void RunCoinBoost() {
        DataModel::CoinBoostEndUtc().SetValue(Zelta::Utils::ZeltaDateUtils::GetServerTime().AddSeconds(1800));
    }
    static void RunExpBoost() {
        DataModel::ExpBoostEndUtc().SetValue(Zelta::Utils::ZeltaDateUtils::GetServerTime().AddSeconds(1800));
    }
    static void EndBoosts() {
        DataModel::CoinBoostEndUtc().SetValue(engine::DateTime::MinValue());
        DataModel::ExpBoostEndUtc().SetValue(engine::DateTime::MinValue());
    }
    // Drops the run's persisted state and opens the save again, as the next run would find it.
    void ReopenStore() {
        zelta::testsupport::ForgetSavedState();
        engine::PlayerPrefs::Open(world.dataDir());
    }
    // The text of the general toast shown last, from the scene's own pool.
    std::string LastToast() const {
        InGameNotiManager* toasts = InGameNotiManager::instance();
        if (!toasts || toasts->notifications.empty()) return "";
        const auto count = static_cast<int32_t>(toasts->notifications.size());
        const InGameNotification* last = toasts->notifications[static_cast<size_t>((toasts->_sira + count - 1) % count)].Get();
        return last && last->message ? last->message->text() : "";
    }
    static std::string Text(int id) { return Localizator::Localize(id, "<missing>"); }

    uitest::ScreenSize screen;
    std::shared_ptr<ads_test::ScriptedMediation> ads = std::make_shared<ads_test::ScriptedMediation>();
    GameManager* game = nullptr;
    engine::Ref<SuccessPanelManager> success;
    engine::Ref<FailPanelManager> fail;
    engine::Ref<MainPageManager> mainPage;
    engine::Ref<Transition> transition;
    engine::Ref<RankManager> ranks;

private:
    // Three ranks in the scene's own table; their names stand in for localised ones.
    void AddRanks() {
        RankManager* table = RankManager::instance();
        ASSERT_NE(table, nullptr);
        table->rankData = {{"Officer I", 0, 0, "rank_0"}, {"Officer II", 40, 0, "rank_1"}, {"Officer III", 100, 0, "rank_2"}};
        ranks = engine::Ref<RankManager>(table);
    }
};

}  // namespace result_panels_test

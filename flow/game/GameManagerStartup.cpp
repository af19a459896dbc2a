// GameManager: what the main scene does when it starts, before the remote configuration arrives.
#include <string>

#include "core/events/ZeltaBus.h"
#include "core/localization/LocalizatorDataManager.h"
#include "core/runtime/BubbleWrap.h"
#include "core/runtime/DebugUtils.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "flow/game/GameManager.h"
#include "flow/result/SuccessPanelManager.h"
#include "flow/game/GameManager.h"

#include "engine/render/RenderSettings.h"
#include "persistence/DataModel.h"
#include "persistence/IslandDataModel.h"
#include "progression/LeadManager.h"
#include "progression/QuestSystem.h"
#include "minigames/stadium/fence/FencePushData.h"
#include "progression/RankManager.h"
#include "progression/RoadmapPresenter.h"
#include "progression/WantedPosterSystem.h"
#include "services/ZeltaSDKManager.h"
#include "services/analytics/AmplitudeManager.h"

namespace {

using Zelta::Events::ZeltaBus;
using Zelta::Game::Utils::DebugUtils;
using ZeltaSDK::DataModel;
using Zelta::Utils::ZeltaLogger;

// The division is done in double and narrowed only at the end, so the large tick counts do not
// lose the fraction of a second.
float SecondsSince(const engine::DateTime& start) {
    return static_cast<float>(static_cast<double>(engine::DateTime::Now().Ticks() - start.Ticks()) /
                              static_cast<double>(engine::TimeSpan::TicksPerSecond));
}

}  // namespace

// A duplicate returns before the base class registers it, so the first manager stays the instance
// that the rest of the game finds.
void GameManager::Awake() {
    if (GameManager* first = instance(); first && first != this) {
        engine::Debug::LogWarning("GameManager: a second game manager was created; it removes itself.", this);
        engine::Object::Destroy(&gameObject());
        return;
    }
    Singleton<GameManager>::Awake();
}

// Prepares what works from stored values, starts the service layer, then runs the local start-up
// steps without waiting for the configuration. The first screen is not shown here but at the end
// of the configuration callback.
void GameManager::Start() {
    engine::Application::SetTargetFrameRate(60);
    // Before anything of this run can open a success panel.
    SuccessPanelManager::NoteUnclaimedRewards();
    if (auto* presenter = roadmapPresenter.Get()) {
        presenter->Setup();
        presenter->Initialize();
    }
    // The ranks get the stored thresholds here, so they have values even if no configuration
    // arrives.
    SetRankXPs();

    ZeltaSDKManager* services = ZeltaSDKManager::instance();
    if (!services) {
        // The main scene carries the service layer; without it there is no remote configuration and
        // no first screen, so the start ends here, loudly.
        engine::Debug::LogError("GameManager: the main scene has no ZeltaSDKManager; start-up stops.", this);
        return;
    }
    // Taken directly before Init, so that the duration in StartUpSteps() includes the time spent
    // in that call.
    _serviceStartTime = engine::DateTime::Now();
    // The callback can outlive this object, so the lambdas hold a Ref and test it before each use
    // instead of capturing a bare pointer.
    engine::Ref<GameManager> self(this);
    DebugUtils::MonitorAction(
        ZELTA_METHOD(services->Init),
        ZeltaSDKManager::RemoteConfigCallback([self](ZeltaSDK::RemoteConfigResponse response) {
            if (self) self->SetFirebaseRemoteConfigDatas(std::move(response));
        }),
        "GameManager_");

    // The two wrapped blocks are separate, so an error in the start-up steps does not stop the
    // user properties or the event subscriptions that follow.
    BubbleWrap::Execute([self] {
        if (self) self->StartUpSteps();
    });
    BubbleWrap::Execute([self] {
        if (self) self->SendStartUserProperties();
    });

    // OnDestroy() removes these two with the same owner and handler. A subscription added here
    // needs its counterpart there, or the bus would keep a handler of a destroyed object.
    ZeltaBus::Subscribe(kSetAirport, this, &GameManager::OnSetAirport);
    ZeltaBus::Subscribe(kSetAirportEnvNew, this, &GameManager::OnSetAirportEnvNew);
}

void GameManager::StartUpSteps() {
    // Measured before any other step, because event 3 subtracts it to get the time of the steps
    // alone.
    const float sdkDuration = SecondsSince(_serviceStartTime);
    AmplitudeManager::SendBoostrapEvent(2, "intiliaze_sdk", sdkDuration);

    auto& sessions = DataModel::TotalSessionCount();
    // The count is raised before it is reported: a stored 4 becomes 5, and 5 is sent.
    sessions.SetValue(sessions.Value() + 1);
    AmplitudeManager::SetUserProperty("total_sessions", sessions.Value());

    // Fills the shop marks and the ticket displays from the stored values; both would otherwise
    // show their scene state until something changes.
    CheckUnlocksAndAvailables();
    OnSkipAdsTicketChange();
    // A level that switched the fog on must not leave it on in the menu of the next run.
    engine::RenderSettings::SetFog(false);

    // Each subsystem below is optional and is skipped when the scene does not have it.
    if (auto* localization = LocalizatorDataManager::Instance())
        DebugUtils::MonitorAction(ZELTA_METHOD(localization->InitUILocalization), "GameManager_LocalizatorDataManager_");
    if (auto* quests = ZeltaSDK::QuestSystem::Instance())
        DebugUtils::MonitorAction(ZELTA_METHOD(quests->Init), "GameManager_QuestSystem_");
    if (auto* posters = wantedPosterSystem.Get())
        DebugUtils::MonitorAction(ZELTA_METHOD(posters->Init), "GameManager_WantedPosterSystem_");
    if (auto* leaderboard = leadManager.Get())
        DebugUtils::MonitorAction(ZELTA_METHOD(leaderboard->OnGameINIT), "GameManager_LeadManager_");

    // Reports only the part after the service start: 3.0 seconds in all with 1.2 for the services
    // gives 1.8.
    AmplitudeManager::SendBoostrapEvent(3, "pass_to_menu", SecondsSince(_serviceStartTime) - sdkDuration);
    // Decided with the stored show level. The remote configuration can write a new one later, in
    // RemoteConfigApplier.
    SetWantedPosterButton();

    // Runs once per save, because the flag is stored. The run-only field remembers that it
    // happened now, so that SendStartUserPropertiesToStartedAnalytics() can send the starting
    // values again.
    if (!DataModel::IsFirstPropertySet().Value()) {
        AmplitudeManager::SetLevelPropertyBomb(0);
        AmplitudeManager::SetLevelPropertySwat(0);
        AmplitudeManager::SetLevelPropertyCity(0);
        AmplitudeManager::SetLevelPropertyCSI(0);
        DataModel::IsFirstPropertySet().SetValue(true);
        _firstPropertiesThisRun = true;
    }
    AmplitudeManager::SetUserProperty("current_badge_balance", DataModel::CurrentBadgeAmount().Value());
    AmplitudeManager::SetUserProperty("current_trophy_balance", DataModel::CurrentCupsAmount().Value());
}

// Called from Start() and again once analytics has been started with its remote key, so it must
// stay free of side effects beyond the sending.
void GameManager::SendStartUserProperties() {
    const int32_t island = ZeltaSDK::IslandDataModel::CurrentIslandIndex().Value();
    AmplitudeManager::SetUserProperty("current_island_name", island);
    // The name list may be absent or shorter than the island index, so the lookup is checked first
    // and a miss is logged instead of read.
    const auto& names = DataModel::IslandNames().Value();
    if (names && island >= 0 && island < static_cast<int32_t>(names->size()))
        AmplitudeManager::SetUserProperty("current_island_number", (*names)[island]);
    else
        ZeltaLogger::LogWarning("GameManager: island " + std::to_string(island) + " has no name; current_island_number not sent.");
    AmplitudeManager::SetUserProperty("max_fence_milestone", FencePushData::FenceThresholdIndex().Value());
}

// RemoteConfigApplier calls this when analytics reports that it is running. It repeats start
// properties first sent by Start(), before the configuration with the key had arrived.
void GameManager::SendStartUserPropertiesToStartedAnalytics() {
    AmplitudeManager::SetUserProperty("nb_active_days", DataModel::NumberOfActiveDays().Value());
    AmplitudeManager::SetUserProperty("total_sessions", DataModel::TotalSessionCount().Value());
    // The stored flag cannot be asked here: StartUpSteps() has already set it to true in this same
    // run.
    if (_firstPropertiesThisRun) {
        AmplitudeManager::SetLevelPropertyBomb(0);
        AmplitudeManager::SetLevelPropertyCity(0);
    }
    AmplitudeManager::SetUserProperty("current_badge_balance", DataModel::CurrentBadgeAmount().Value());
    AmplitudeManager::SetUserProperty("current_trophy_balance", DataModel::CurrentCupsAmount().Value());
    SendStartUserProperties();
}

void GameManager::OnDestroy() {
    ZeltaBus::Unsubscribe(kSetAirport, this, &GameManager::OnSetAirport);
    ZeltaBus::Unsubscribe(kSetAirportEnvNew, this, &GameManager::OnSetAirportEnvNew);
}

void GameManager::SetWantedPosterButton() {
    // The limit is inclusive: with a show level of 5 the button appears at stored level 5.
    if (auto* button = wantedPosterButton.Get())
        button->SetActive(DataModel::CurrentLevel().Value() >= DataModel::ShowWantedButtonLevelIndex().Value());
}

void GameManager::OnSetAirport(bool active) {
    if (auto* airport = mainSceneAirport.Get()) airport->SetActive(active);
}

// At most one environment stays on. The pair (true, 2) switches on index 2 and the others off; a
// false first part, or an index outside the list, switches all of them off.
void GameManager::OnSetAirportEnvNew(AirportEnv env) {
    for (size_t i = 0; i < mainSceneAirportEnvNew.size(); ++i)
        if (auto* o = mainSceneAirportEnvNew[i].Get()) o->SetActive(env.first && static_cast<int32_t>(i) == env.second);
}

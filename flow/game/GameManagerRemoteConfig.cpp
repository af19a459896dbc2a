// GameManager: the remote-configuration callback of the start-up. The row table it runs is
// RemoteConfigApplier; after it, the final step shows the first screen.
#include <algorithm>
#include <string>

#include "core/runtime/BubbleWrap.h"
#include "core/runtime/DebugUtils.h"
#include "core/runtime/ZeltaLogger.h"
#include "flow/game/GameManager.h"
#include "flow/result/SuccessPanelManager.h"
#include "flow/game/RemoteConfigApplier.h"
#include "flow/game/RemoteConfigReader.h"
#include "flow/levels/LevelManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/loading/SplashScreen.h"
#include "liveops/AdLadderService.h"
#include "liveops/LuckySpinnerController.h"
#include "persistence/DataModel.h"
#include "progression/RankManager.h"
#include "services/ZeltaSDKManager.h"
#include "services/analytics/AmplitudeManager.h"

namespace {

using Zelta::Game::Utils::DebugUtils;
using Zelta::Utils::ZeltaLogger;
using ZeltaSDK::DataModel;

// Counts from the start time that the service layer itself keeps, not from the _serviceStartTime
// that Start() notes for its own two events.
float SecondsSinceServiceStart(const ZeltaSDKManager& sdk) {
    return static_cast<float>((engine::DateTime::Now() - sdk.GetStartTime()).TotalSeconds());
}

}  // namespace

// Start() hands this to the service layer as its callback. Both branches end in the final step, so
// a failed or empty response still leads to the first screen, just with the stored values.
void GameManager::SetFirebaseRemoteConfigDatas(ZeltaSDK::RemoteConfigResponse response) {
    if (response.isSuccess && response.remoteConfig) {
        // The reader is built over the response's configuration; the response is a by-value
        // parameter, so it lives until Apply has returned.
        const RemoteConfigReader remote(*response.remoteConfig);
        RemoteConfigApplier(*this).Apply(remote);
    } else {
        ZeltaLogger::LogWarning("Remote configuration: no values arrived; every stored value is kept.");
    }
    RunRemoteConfigFinalStep();
}

// A linear search in which the first match wins when a name occurs twice. The caller gets a copy,
// and nullopt for an unknown name.
std::optional<VideoButtonState> GameManager::GetVideoButtonState(const std::string& btnName) const {
    for (const VideoButtonState& state : _videoButtonStates)
        if (state.btnName == btnName) return state;
    return std::nullopt;
}

void GameManager::SetRankXPs() {
    // The wired reference comes first and the singleton is the fallback; with neither, the ranks
    // keep the thresholds they have.
    RankManager* ranks = rankManager.Get();
    if (!ranks) ranks = RankManager::instance();
    if (!ranks) return;
    const auto& thresholds = DataModel::RankXPs().Value();
    if (!thresholds) return;
    // The shorter list sets the limit: with 10 ranks and 8 stored thresholds, ranks 0 to 7 are
    // written and ranks 8 and 9 keep their own values.
    const size_t count = std::min(ranks->rankData.size(), thresholds->size());
    for (size_t i = 0; i < count; ++i) ranks->rankData[i].xpToActivate = (*thresholds)[i];
}

void GameManager::RunRemoteConfigFinalStep() {
    // Each part on its own too: the first screen must come whatever happened before.
    BubbleWrap::Execute([] { SuccessPanelManager::GrantUnclaimedRewards(); });
    BubbleWrap::Execute([] { LuckySpinnerController::GrantUnpaidReward(); });
    BubbleWrap::Execute([] { AdLadderService::InstallRemoteConfigOnce(); });
    // The home layout is switched on before the splash screen is told that its animation is
    // complete, so the page is already active when the splash gets that call.
    BubbleWrap::Execute([&] {
        if (auto* home = homeLayout.Get()) home->SetActive(true);
    });
    BubbleWrap::Execute([] {
        if (auto* levels = LevelManager::instance())
            DebugUtils::MonitorAction(ZELTA_METHOD(levels->INIT), "GameManager-LevelManager_");
    });
    BubbleWrap::Execute([&] {
        if (auto* splashScreen = splash.Get()) splashScreen->OnAnimationComplete();
    });
    // A ceremony granted and not ended before the game stopped is shown again.
    BubbleWrap::Execute([] {
        if (auto* queue = MainPageOrganizator::instance()) queue->FileOwedRankUps();
    });
    BubbleWrap::Execute([] {
        const ZeltaSDKManager* sdk = ZeltaSDKManager::instance();
        // Sent on each start for as long as the stored level is 0. It is step 4 of a series: step
        // 1 is sent by RemoteConfigApplier when analytics starts, steps 2 and 3 by StartUpSteps().
        if (DataModel::CurrentLevel().Value() == 0 && sdk)
            AmplitudeManager::SendBoostrapEvent(4, "pass_menu_completed", SecondsSinceServiceStart(*sdk));
    });
}

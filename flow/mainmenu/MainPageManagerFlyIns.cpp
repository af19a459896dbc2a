// The main page's fly-ins: the level-reward chain, the landing handlers and the ending of a chain
// that a hidden page cut short.
#include <array>

#include "core/runtime/ZeltaLogger.h"
#include "core/timers/Timer.h"
#include "engine/objects/GameObject.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "progression/RankManager.h"
#include "progression/RoadmapSliderManager.h"

namespace {

constexpr float kFlyInStep = 0.25f;
// Each landing may start at most one further item (the rank road's bars); a few passes end any chain.
constexpr int kMaxLandingPasses = 8;

}  // namespace

void MainPageManager::ShowItem(UFOItem* item) {
    if (!item) return;
    engine::GameObject& go = item->gameObject();
    if (!go.activeSelf()) {
        go.SetActive(true);
        return;
    }
    // Already shown: start over, as showing it again would.
    if (item->isActiveAndEnabled()) item->Fly();
}

void MainPageManager::SendRewardsUfo() {
    if (GameManager* game = GameManager::instance()) game->PlayUfoAppearSound();
    StopCoroutine(_flyInStep);
    _flyInStep = {};
    _diamondDue = true;
    _xpDue = true;
    ShowItem(GoldUFO());
    if (!gameObject().activeInHierarchy()) {
        // Nothing flies on a hidden page and no step would follow: land the chain now.
        CompleteCutFlyIns();
        return;
    }
    engine::Ref<MainPageManager> self(this);
    _flyInStep = StartCoroutine(ZeltaSDK::Timer::RunAfter(kFlyInStep, [self] {
        if (self) self->SendDiamondOrXP();
    }));
}

void MainPageManager::SendDiamondOrXP() {
    _flyInStep = {};
    _diamondDue = false;
    UFOItem* diamond = DiamondUFO();
    if (!diamond || diamond->RewardAmount() <= 0) {
        SendXP();
        return;
    }
    ShowItem(diamond);
    engine::Ref<MainPageManager> self(this);
    _flyInStep = StartCoroutine(ZeltaSDK::Timer::RunAfter(kFlyInStep, [self] {
        if (self) self->SendXP();
    }));
}

void MainPageManager::SendXP() {
    _flyInStep = {};
    _xpDue = false;
    ShowItem(XPUFO());
}

void MainPageManager::CompleteCutFlyIns() {
    StopCoroutine(_flyInStep);
    _flyInStep = {};
    // The steps that never came are shown now (nothing flies on a hidden page) and land below.
    if (_diamondDue) {
        _diamondDue = false;
        UFOItem* diamond = DiamondUFO();
        if (diamond && diamond->RewardAmount() > 0) diamond->gameObject().SetActive(true);
    }
    if (_xpDue) {
        _xpDue = false;
        if (UFOItem* xp = XPUFO()) xp->gameObject().SetActive(true);
    }
    for (int pass = 0; pass < kMaxLandingPasses; ++pass) {
        bool landed = false;
        // Level rewards first, experience last; then the gift bars a landing may have started.
        for (UFOItem* item : std::array{GoldUFO(), DiamondUFO(), XPUFO(), GoldBarUFO(), DiamondBarUFO()})
            if (item && item->LandNow()) landed = true;
        if (!landed) return;
    }
    Zelta::Utils::ZeltaLogger::LogError("[MainPage] The fly-ins kept starting each other; the rest is left.", this);
}

void MainPageManager::OnDailyAttendanceRewardSending(bool isGold) { ShowItem(isGold ? GoldUFO() : DiamondUFO()); }

// ---- landing handlers ---------------------------------------------------------------------------------

namespace {
// A landed amount is spent: rewards queued later are added to nothing, not to the last flight's.
void Consume(UFOItem* item) {
    if (item) item->SetRewardAmount(0);
}
}  // namespace

void MainPageManager::OnGoldUFOEnd() {
    RefreshGold();
    Consume(GoldUFO());
}

void MainPageManager::OnDiamondUFOEnd() {
    RefreshDiamond();
    Consume(DiamondUFO());
}

void MainPageManager::OnXPUFOEnd() {
    Consume(XPUFO());
    EnableSceneButtons(true);
    if (RankManager* ranks = Ranks()) {
        ranks->SetRankIndex();
        ranks->GiveRankGifts(true);
    } else {
        Zelta::Utils::ZeltaLogger::LogWarning("[MainPage] No rank table; the rank is not updated.", this);
    }
    SetBadgeText();
    RefreshXP();
    if (RoadmapSliderManager* bar = roadmapSlider.Get()) bar->Refresh();
    if (GameManager* game = GameManager::instance()) game->SetWantedPosterButton();
    ShowRateBoxWatched();
}

void MainPageManager::OnGoldBarUFOEnd() {
    RefreshGold();
    const bool single = _singleBar;
    _singleBar = false;
    UFOItem* diamondBar = DiamondBarUFO();
    // Without a diamond bar to follow, the gold bar was the last.
    if (single || !diamondBar) {
        EnableSceneButtons(true);
        return;
    }
    ShowItem(diamondBar);
}

void MainPageManager::OnDiamondBarUFOEnd() {
    RefreshDiamond();
    EnableSceneButtons(true);
}

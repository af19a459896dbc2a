/*
 * Shows a won level's rewards, keeps them in the save until a way out grants them, and closes the
 * panel. PromiseRewards stores the amounts at the win, Show computes them again and displays them,
 * and claim, video or next pays them through Grant, which also clears the stored copy. The flags
 * _canDown and _decided gate the taps, while _handedOver and the static IsOpen tell the main page
 * how far the showing has got. After an interrupted run, NoteUnclaimedRewards has to run before
 * GrantUnclaimedRewards, which pays what was left in the save.
 */
#include "flow/result/SuccessPanelManager.h"
#include "flow/result/FailPanelManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/events/MenuEvents.h"
#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/log/Expect.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIText.h"
#include "flow/boosts/BoostManager.h"
#include "flow/game/GameManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/result/KarvoMultiplyManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/result/MultiplyManager.h"
#include "flow/currency/ResourceManager.h"
#include "flow/levels/Transition.h"
#include "flow/boosts/BoostManager.h"
#include "flow/game/GameManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/result/KarvoMultiplyManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/currency/ResourceManager.h"
#include "flow/levels/Transition.h"
#include "liveops/RaceEventManager.h"
#include "persistence/DataModel.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"

namespace {

using ZeltaSDK::DataModel;
using Zelta::Utils::ZeltaLogger;

constexpr const char* kOnLevelEndScreen = "OnLevelEndScreen";
// Text id of the toast shown when the rewarded video was not completed.
constexpr int kAdNotReadyText = 738;

// The limits are tested before the cast because converting an out-of-range double to int32_t is
// undefined behaviour.
int32_t ToInt(double value) {
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Products of amounts stop at the int limits instead of wrapping round.
int32_t Times(int32_t amount, int64_t factor) { return ToInt(static_cast<double>(amount) * static_cast<double>(factor)); }

// A base amount the panel can grant: a negative one would take from the player.
int32_t Base(std::optional<int32_t> override, int32_t persisted, const char* currency) {
    // An override of 0 counts as given and wins; only an absent override falls back to the
    // persisted amount.
    const int32_t base = override.value_or(persisted);
    if (base >= 0) return base;
    ZeltaLogger::LogWarning(std::string("SuccessPanelManager: negative ") + currency + " reward " + std::to_string(base) +
                            " taken as 0.");
    return 0;
}

// base x percentage in single precision, rounded to the nearest integer, ties to even.
int32_t Scaled(int32_t base, float successPercentage) {
    // With the default rounding mode, 25 x 0.5 = 12.5 becomes 12, while 35 x 0.5 = 17.5 becomes
    // 18.
    return ToInt(std::nearbyint(static_cast<float>(base) * successPercentage));
}

void SetText(const engine::Ref<engine::UIText>& text, int32_t value) {
    if (engine::UIText* t = text.Get()) t->SetText(std::to_string(value));
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

void ShowToast(int textId) {
    if (InGameNotiManager* toasts = InGameNotiManager::instance()) toasts->ShowMessage(Localizator::Localize(textId, ""));
}

bool IsOperation(TransitionLoadType type) {
    return type == TransitionLoadType::OperationBomb || type == TransitionLoadType::OperationShoot ||
           type == TransitionLoadType::OperationTribune;
}

void StartTransition(TransitionLoadType type, std::function<void()> callback) {
    if (Transition* transition = Transition::instance()) {
        transition->Show(type, std::move(callback));
        return;
    }
    ZeltaLogger::LogError("SuccessPanelManager: no transition in the scene; the change is made at once.");
    // Running the Unload callback here still closes the panel and resets IsOpen when there is no
    // transition. The other types are started with a null callback, so they have nothing to run.
    if (type == TransitionLoadType::Unload && callback) callback();
}

}  // namespace

MainPageManager* SuccessPanelManager::MainPage() const {
    if (MainPageManager* wired = mainPage.Get()) return wired;
    return MainPageManager::instance();
}

void SuccessPanelManager::ShowButtons(bool show) { SetActive(buttonContent, show); }

// The amounts must arrive final: callers apply boosts and multipliers first. The context string
// tells the claim, video and next ways out apart.
void SuccessPanelManager::Grant(int32_t gold, int32_t diamonds, int32_t xp, int32_t badges, const char* context) {
    // The stored promise goes in the same commit as the grant: a crash leaves one or the other.
    engine::SaveBatch oneClaim;
    ClearUnclaimed();
    ResourceManager::SetGoldCount(gold, context);
    ResourceManager::SetDiamondCount(diamonds, context);
    ResourceManager::SetExperienceCount(xp, context);
    ResourceManager::SetRozetCount(badges, context);
}

void SuccessPanelManager::Show(float successPercentage, bool isMainLevel, std::optional<int32_t> goldOverride,
                               std::optional<int32_t> diaOverride, std::optional<int32_t> xpOverride,
                               std::optional<int32_t> rozetOverride) {
    IsOpen = true;
    // A headline a level set before it went on to win belongs to no failure.
    if (FailPanelManager* fail = FailPanelManager::instance()) fail->ClearNewspaper();
    if (KarvoMultiplyManager* needle = multiplyManager.Get()) {
        // What the video button promises until the needle reaches its first zone.
        needle->multiplyAmount = std::max(multiplyFactor, 1);
        needle->OnSuccessPanelOpen();
    }
    _isMainLevel = isMainLevel;
    // Claim and video stay shut while the showing is filled in; the flag is raised again near the
    // end of this method.
    _canDown = false;
    _decided = false;
    _handedOver = false;

    // Written as a negated >= so that NaN, which fails every ordered comparison, is turned into 0
    // along with negative values.
    if (!(successPercentage >= 0.0f)) {
        ZeltaLogger::LogWarning("SuccessPanelManager: success percentage " + std::to_string(successPercentage) +
                                " taken as 0.");
        successPercentage = 0.0f;
    }
    ComputeAmounts(successPercentage, goldOverride, diaOverride, xpOverride, rozetOverride);

    // One currency's amounts with the elements that show them, so that the loop below treats all
    // four alike. The references point into this panel's members, and the table lives only for
    // this call.
    struct Row {
        int32_t base, scaled;
        engine::Ref<engine::UIText>& amountText;
        engine::Ref<engine::UIText>& multipliedText;
        engine::Ref<engine::GameObject>& lessSection;
        engine::Ref<engine::UIText>& lessText;
        engine::Ref<engine::GameObject>& section;
        engine::Color successColor;
    };
    const Row rows[] = {
        {_staticGoldAmount, _goldAmount, goldTxt, multiplyGoldTxt, lessSection1, goldLessTxt, goldSection, successGoldColor},
        {_staticXPAmount, _XPAmount, xpTxt, multiplyXPTxt, lessSection2, xpLessTxt, xpSection, successXPColor},
        {_staticDiaAmount, _diaAmount, diaTxt, multiplyDiamondTxt, lessSection3, diaLessTxt, diaSection, successDiaColor},
        {_staticRozetAmount, _rozetAmount, rozetTxt, multiplyRozetTxt, lessSection4, rozetLessTxt, rozetSection,
         successRozetColor},
    };

    if (engine::UIText* video = videoBtnTxt.Get()) video->SetText(std::string("x").append(std::to_string(multiplyFactor)));
    // The zones promise their multiple of this level's gold, not of the amount they were built with.
    for (const auto& marker : zoneMarkers)
        if (MultiplyManager* zone = marker.Get()) {
            // The amount has to be set before SetToX, which builds the text from it: with 120
            // gold, a zone of 3 reads "GET 360".
            zone->endGameAmount = _goldAmount;
            zone->SetToX(zone->currentXMultiply);
        }
    bool hasReward = false;
    for (const Row& row : rows) {
        // A row is marked only when rounding really left a different number. At 0.9 a base of 1
        // still rounds to 1 and stays unmarked, while a base of 100 drops to 90 and is marked.
        const bool reduced = successPercentage < 1.0f && row.scaled != row.base;
        SetText(row.amountText, row.scaled);
        SetText(row.multipliedText, Times(row.scaled, multiplyFactor));
        SetText(row.lessText, row.scaled);
        SetActive(row.lessSection, reduced);
        SetActive(row.section, row.scaled > 0);
        if (engine::UIText* text = row.amountText.Get()) text->color = reduced ? failColor : row.successColor;
        hasReward = hasReward || row.scaled > 0;
    }

    // Storing again replaces what PromiseRewards kept with the amounts on display. A showing
    // without rewards empties the entry instead, so the next start finds nothing to pay.
    if (hasReward)
        StoreUnclaimed();
    else
        ClearUnclaimed();

    ShowButtons(true);
    SetActive(panel, true);
    if (MainPageManager* page = MainPage()) {
        // The page's scene buttons are off while there is something to claim;
        // NextLevelAfterInterstitial turns them on again for its own way out.
        page->EnableSceneButtons(!hasReward);
        page->SetSendRewards(hasReward);
    }

    // Raised only now, when the amounts, the texts and the stored promise agree, because a claim
    // grants straight from the members filled above.
    _canDown = true;
    // The transition forgets a replay that was pending.
    Zelta::Events::ZeltaBus::Publish(kOnLevelEndScreen, false);
}

// Fills two sets: the static amounts hold the full rewards and the others hold them scaled, so 80
// gold at 0.75 leaves 80 and 60. Show and PromiseRewards both come through here, which makes the
// stored promise equal the displayed amounts for equal arguments.
void SuccessPanelManager::ComputeAmounts(float successPercentage, std::optional<int32_t> goldOverride,
                                         std::optional<int32_t> diaOverride, std::optional<int32_t> xpOverride,
                                         std::optional<int32_t> rozetOverride) {
    _staticGoldAmount = Base(goldOverride, DataModel::SuccessGoldReward().Value(), "gold");
    _staticDiaAmount = Base(diaOverride, DataModel::SuccessDiamondReward().Value(), "diamond");
    _staticXPAmount = Base(xpOverride, DataModel::SuccessXPReward().Value(), "XP");
    _staticRozetAmount = Base(rozetOverride, DataModel::SuccessGivenBadgeBaseAmount().Value(), "badge");
    _goldAmount = Scaled(_staticGoldAmount, successPercentage);
    _XPAmount = Scaled(_staticXPAmount, successPercentage);
    _diaAmount = Scaled(_staticDiaAmount, successPercentage);
    _rozetAmount = Scaled(_staticRozetAmount, successPercentage);
}

void SuccessPanelManager::PromiseRewards(float successPercentage, std::optional<int32_t> goldOverride,
                                         std::optional<int32_t> diaOverride, std::optional<int32_t> xpOverride,
                                         std::optional<int32_t> rozetOverride) {
    // The panel shows later (after a delay and an interstitial); until then the win's rewards are
    // kept here, so a crash meanwhile leaves them to the next start's grant. Show stores the same.
    ComputeAmounts(successPercentage >= 0.0f ? successPercentage : 0.0f, goldOverride, diaOverride, xpOverride,
                   rozetOverride);
    // When all four amounts are zero nothing is written; Show later clears the entry in that case.
    if (_goldAmount > 0 || _diaAmount > 0 || _XPAmount > 0 || _rozetAmount > 0) StoreUnclaimed();
}

void SuccessPanelManager::StoreUnclaimed() const {
    // The order is gold, diamonds, XP, badges, and GrantUnclaimedRewards reads it back by index,
    // so both must change together. It differs from the row order in Show. The amounts are stored
    // before any boost or doubling.
    DataModel::UnclaimedLevelRewards().SetValue(
        ZeltaSDK::MakeArray<int32_t>({_goldAmount, _diaAmount, _XPAmount, _rozetAmount}));
}

void SuccessPanelManager::ClearUnclaimed() {
    auto& stored = DataModel::UnclaimedLevelRewards();
    // A null or empty entry is already clear, so the save is written only when there is something
    // to remove.
    if (stored.Value() && !stored.Value()->empty()) stored.SetValue(ZeltaSDK::MakeArray<int32_t>({}));
}

// Copies the saved entry aside. This has to happen before a panel of this run stores its own
// rewards, or those would pass for an earlier run's and be paid twice.
void SuccessPanelManager::NoteUnclaimedRewards() {
    const ZeltaSDK::Array<int32_t> stored = DataModel::UnclaimedLevelRewards().Value();
    _earlierRunRewards = stored ? *stored : std::vector<int32_t>();
}

void SuccessPanelManager::GrantUnclaimedRewards() {
    // The note is taken away before anything is paid, so a second call stops at the empty test and
    // grants nothing.
    const std::vector<int32_t> earlier = std::move(_earlierRunRewards);
    _earlierRunRewards.clear();
    if (earlier.empty()) return;
    engine::SaveBatch oneGrant;
    // Left alone when a panel of this run has stored its own meanwhile.
    const ZeltaSDK::Array<int32_t> stored = DataModel::UnclaimedLevelRewards().Value();
    // A different entry belongs to this run: with {60, 0, 20, 1} noted and {40, 0, 10, 0} now
    // stored, the stored one stays and the noted one is still granted.
    if (stored && *stored == earlier) ClearUnclaimed();
    // The size is checked after the clearing, so a malformed entry is dropped from the save too
    // and does not come back at the next start.
    if (earlier.size() != 4) {
        ZeltaLogger::LogWarning("SuccessPanelManager: the stored unclaimed rewards have " + std::to_string(earlier.size()) +
                                " entries, not 4; they are dropped.");
        return;
    }
    // A negative entry counts as 0, so it cannot take from the player.
    const auto amount = [&](size_t i) { return std::max(earlier[i], 0); };
    const int32_t gold = amount(0), diamonds = amount(1), xp = amount(2), badges = amount(3);
    ZeltaLogger::Log("Rewards of a level won in an earlier run and never claimed are granted now: " +
                     std::to_string(gold) + " gold, " + std::to_string(diamonds) + " diamonds, " + std::to_string(xp) +
                     " XP, " + std::to_string(badges) + " badges.");
    ResourceManager::SetGoldCount(gold, "level_success_ui");
    ResourceManager::SetDiamondCount(diamonds, "level_success_ui");
    ResourceManager::SetExperienceCount(xp, "level_success_ui");
    ResourceManager::SetRozetCount(badges, "level_success_ui");
}

void SuccessPanelManager::OnNextButonClick() {
    if (!_canDown || _decided) return;
    // Both flags are set before the ad is requested, so that further taps while it runs cannot
    // start a second claim.
    _canDown = false;
    _decided = true;
    engine::Ref<SuccessPanelManager> self(this);
    ZeltaSDK::AdManager::ShowIntersititial(false, [self] {
        if (self) self->ClaimAfterInterstitial();
    }, false, true);
}

void SuccessPanelManager::ClaimAfterInterstitial() {
    ShowButtons(false);
    // The raised amounts are written back to the members because HideSuccessScreen passes those to
    // the fly-ins. With 30 XP and an XP boost of 2, the doubling gives 60 and the boost 120, which
    // is both granted and shown flying in.
    _XPAmount = Times(_XPAmount, 2);
    if (BoostManager::instance()) {
        _goldAmount = Times(_goldAmount, BoostManager::CoinMultiplier());
        _XPAmount = Times(_XPAmount, BoostManager::ExpMultiplier());
    }
    Grant(_goldAmount, _diaAmount, _XPAmount, _rozetAmount, "level_success_ui");
    HideSuccessScreen();
    // The skin check comes after the grant, so it runs with the new rewards already handed over.
    if (GameManager* game = engine::Expect(GameManager::instance(), "GameManager", this)) game->CheckSkinsAvailable();
}

void SuccessPanelManager::OnVideoButonClick() {
    if (!_canDown || _decided) return;
    ShowButtons(false);
    AmplitudeManager::LogAdEvent("success_multiply", "coin", AdTypeParam::Rewarded);
    _canDown = false;
    _decided = true;
    // The needle is held before the video starts, since OnMultiplyAnswer reads multiplyAmount
    // afterwards and the sweep would otherwise go on changing it.
    if (KarvoMultiplyManager* needle = multiplyManager.Get()) needle->SetAnimationPlaying(false);
    engine::Ref<SuccessPanelManager> self(this);
    ZeltaSDK::AdManager::ShowRewarded(
        [self](ZeltaSDK::RewardedResponse response) {
            if (self) self->OnMultiplyAnswer(response.isRewardedCompleted);
        },
        1);
}

void SuccessPanelManager::OnMultiplyAnswer(bool completed) {
    // Nothing has been granted at this point and the stored promise is untouched, so reopening the
    // buttons and both flags is enough to offer every way out again.
    if (!completed) {
        ShowButtons(true);
        ShowToast(kAdNotReadyText);
        _canDown = true;
        _decided = false;
        return;
    }
    const bool boosts = BoostManager::instance() != nullptr;
    // Without a boost manager both boosts count as 1. The coin boost touches gold only and the XP
    // boost XP only; diamonds and badges get just the needle's multiplier.
    const int64_t c = boosts ? BoostManager::CoinMultiplier() : 1;
    const int64_t e = boosts ? BoostManager::ExpMultiplier() : 1;
    const KarvoMultiplyManager* needle = multiplyManager.Get();
    // At least 1, so a completed video never pays less than the scaled amounts. With a multiplier
    // of 3, 50 gold under a coin boost of 2 pays 300, and 30 XP without a boost pays 30 x 3 x 2 =
    // 180.
    const int64_t m = std::max(needle ? needle->multiplyAmount : multiplyFactor, 1);
    // The fly-ins keep the scaled amounts; only the grant is multiplied.
    Grant(Times(_goldAmount, c * m), Times(_diaAmount, m), Times(_XPAmount, e * m * 2), Times(_rozetAmount, m),
          "level_success_ui_rv");
    HideSuccessScreen();
}

void SuccessPanelManager::OnNextLevelClicked() {
    if (_decided) return;
    _decided = true;
    _canDown = false;
    // Unlike the claim, this pays before the interstitial, so quitting during the ad loses
    // nothing. Neither boosts nor the XP doubling apply.
    Grant(_goldAmount, _diaAmount, _XPAmount, _rozetAmount, "success_panel_next_level");
    engine::Ref<SuccessPanelManager> self(this);
    ZeltaSDK::AdManager::ShowIntersititial(false, [self] {
        if (self) self->NextLevelAfterInterstitial();
    }, false, true);
}

void SuccessPanelManager::NextLevelAfterInterstitial() {
    if (MainPageOrganizator* organizator = MainPageOrganizator::instance()) organizator->CloseAll();
    GameManager::PlayButtonClick();
    gameObject().SetActive(false);
    // Reset by hand because this way out skips HideSuccessScreen, whose closing callback otherwise
    // does it.
    IsOpen = false;
    if (MainPageManager* page = MainPage()) page->EnableSceneButtons(true);
    // These amounts were already granted in OnNextLevelClicked; badges are not passed on.
    MainPageManager::QueueUfoRewards(_goldAmount, _diaAmount, _XPAmount);
    _handedOver = true;

    const TransitionLoadType type = DataModel::lastLevelType();
    // An operation level starts its transition directly, without giving the race event a chance to
    // show its starter panel.
    if (IsOperation(type)) {
        StartTransition(type, nullptr);
        return;
    }
    RaceEvent::RaceEventManager* race = RaceEvent::RaceEventManager::instance();
    // When the starter panel is shown, this method ends without starting a transition itself.
    if (race && race->ShowStarterPanel()) return;
    StartTransition(type, nullptr);
}

// Each call multiplies the unchanged scaled amounts, so results do not build up: 60 gold reads 120
// at 2 and then 300 at 5, not 600.
void SuccessPanelManager::SetMultiplyValues(int32_t multiplyer) {
    SetText(multiplyGoldTxt, Times(_goldAmount, multiplyer));
    SetText(multiplyXPTxt, Times(_XPAmount, multiplyer));
    SetText(multiplyDiamondTxt, Times(_diaAmount, multiplyer));
    SetText(multiplyRozetTxt, Times(_rozetAmount, multiplyer));
}

void SuccessPanelManager::HideSuccessScreen() {
    if (!gameObject().activeSelf()) return;
    if (MainPageManager* page = MainPage()) {
        // The fly-ins get their amounts before the transition starts, because its callback
        // publishes the main menu event.
        if (UFOItem* gold = page->GoldUFO()) gold->SetRewardAmount(_goldAmount);
        if (UFOItem* xp = page->XPUFO()) xp->SetRewardAmount(_XPAmount);
        if (UFOItem* diamond = page->DiamondUFO()) diamond->SetRewardAmount(_diaAmount);
    }
    // From here HoldsRewards is false, although IsOpen stays true until the transition's callback
    // has run.
    _handedOver = true;
    engine::Ref<SuccessPanelManager> self(this);
    StartTransition(TransitionLoadType::Unload, [self] {
        if (self) {
            self->gameObject().SetActive(false);
            Zelta::Events::ZeltaBus::Publish(Zelta::Events::MenuEvents::SHOW_MAINMENU);
            if (LevelManager* levels = engine::Expect(LevelManager::instance(), "LevelManager", self.Get())) {
                if (self->_isMainLevel) levels->CallPopups();
                levels->AfterLevelEndMiniEventPanelOpenCheck();
            }
        }
        // Outside the test on self because the flag is static: it must drop even if the panel was
        // destroyed meanwhile, or the main page's queue would keep waiting. Coming last, it also
        // holds that queue until the popups have been called.
        IsOpen = false;
    });
}

bool SuccessPanelManager::HoldsRewards() const {
    // activeInHierarchy also turns this false when a parent object is hidden, not just the panel's
    // own.
    return IsOpen && !_handedOver && gameObject().activeInHierarchy();
}

void SuccessPanelManager::OnLeaderboardComplete() {
    ShowButtons(true);
    // _decided is left as it is, so a way out that was already chosen keeps blocking further taps.
    _canDown = true;
}

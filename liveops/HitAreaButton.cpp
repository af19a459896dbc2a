/*
 * Spends badges on the area being built while the finger holds the button. A press starts a loop
 * that sends one badge per pass, and each landing pays for one badge and fills the bar. The
 * landing that completes the price grants the rewards, and two flights then play in turn before
 * the area is closed and the next one begins. Two counts run side by side: _fakeGiven rises when a
 * badge leaves, the manager's given price when it lands. Callbacks that come back later hold a Ref
 * to the button and check it before use.
 */
#include "liveops/HitAreaButton.h"

#include "core/runtime/ZeltaLogger.h"
#include "core/sound/SoundManager.h"
#include "core/timers/Timer.h"
#include "core/timers/TimerUtils.h"
#include "core/utils/HelperHaptics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tweens.h"
#include "flow/currency/ResourceManager.h"
#include "flow/narrator/CaptainController.h"
#include "liveops/IslandManager.h"
#include "liveops/SplashEffectPool.h"
#include "liveops/UIItemSender.h"
#include "persistence/DataModel.h"
#include "persistence/IslandDataModel.h"
#include "services/analytics/AmplitudeManager.h"

namespace IslandSpace {

namespace {

using ZeltaSDK::DataModel;
using ZeltaSDK::IslandDataModel;

constexpr int32_t kFirstBuildLineId = 903;
constexpr float kNarratorY = -550.0f;
constexpr float kButtonTweenSeconds = 0.2f;
constexpr float kSoundSpacing = 0.1f;
constexpr float kHapticSpacing = 0.15f;
constexpr float kPunchRearm = 0.1f;
constexpr float kHintHandSeconds = 2.0f;
// The reward flights' data: the gold icon, then the cup icon.
constexpr int32_t kGoldFlight = 5;
constexpr int32_t kCupFlight = 6;

void Show(const engine::Ref<engine::GameObject>& go, bool value) {
    if (auto* g = go.Get()) g->SetActive(value);
}

}  // namespace

// Turning it off also ends a running send loop and returns the button to its normal size; turning
// it on starts nothing by itself.
void HitAreaButton::SetIsReady(bool value) {
    isReady = value;
    if (value) return;
    CancelFiring();
    SpringBack();
}

// ---- enabling --------------------------------------------------------------------------------------

void HitAreaButton::OnEnable() {
    IslandManager* manager = islandManager.Get();
    isReady = true;
    // Starts the count of sent badges from the saved count of landed ones, so a badge that left
    // but never landed is not counted as paid.
    _fakeGiven = IslandDataModel::CurrentAreaPriceGiven().Value();
    if (!manager) {
        Zelta::Utils::ZeltaLogger::LogError("[Island] the hold area has no island manager.", this);
        return;
    }
    manager->SetCurrentIslandIndex(IslandDataModel::CurrentIslandIndex().Value());
    if (auto* t = cupTxt.Get()) t->SetText(std::to_string(DataModel::CurrentCupsAmount().Value()));
    Show(tutorialHand, true);
    // The text is shown until the saved tutorial flag is set by a first press, whereas the hand
    // above is shown at every enable.
    Show(tutorialTextObj, !DataModel::IsIslandTutorialShowed().Value());
    // The area being built, whatever the selection: the area a restart finds paid but not closed is
    // closed now (its rewards came with its last badge), and no other area is closed with it.
    const int32_t price =
        manager->GetAreaPriceTotal(IslandDataModel::CurrentAreaIndex().Value(), IslandDataModel::CurrentIslandIndex().Value());
    if (_fakeGiven >= price) {
        engine::SaveBatch oneClose;
        _fakeGiven = kClosing;
        manager->SetCurrentAreaPriceGiven(price);
        manager->SetCurrentAreaIndex(IslandDataModel::CurrentAreaIndex().Value() + 1);
        if (IslandController* island = manager->currentIsland()) {
            island->SetQuickView();
            island->SetBadgePos();
        }
        isReady = true;
    }
}

void HitAreaButton::OnDisable() { CancelFiring(); }

// Drops the pending hiding of the hand and stops the tweens kept in the fields, so they don't run
// on after the button is gone.
void HitAreaButton::OnDestroy() {
    if (closeTutorialTask) closeTutorialTask->Dispose();
    closeTutorialTask.reset();
    _buttonTween.Kill();
    _imageTween.Kill();
    _shakeTween2.Kill();
}

// ---- pressing --------------------------------------------------------------------------------------

void HitAreaButton::OnPointerDown(engine::PointerEventData&) { Press(); }

void HitAreaButton::Press() {
    IslandManager* manager = islandManager.Get();
    // Compares the sent badges, not the landed ones: at a price of 10 with 8 landed and 2 in
    // flight, a press is already refused.
    if (!manager || !isReady || _fakeGiven >= manager->currentAreaPriceTotal()) return;
    isPressing = true;
    _buttonTween.Kill();
    if (auto* button = manager->currencyButtonObj.Get())
        _buttonTween = engine::Tweens::Scale(*button, pressScaleAmount, kButtonTweenSeconds).SetEase(engine::Ease::OutQuad);
    if (IslandController* island = manager->currentIsland()) island->SetBadgePos();
    // One loop at a time.
    CancelFiring();
    _cts = std::make_unique<engine::CancellationTokenSource>();
    // The first badge leaves within this call; the wait comes only after it.
    StartFiringAsync(_cts->Token());
    // Runs once per button object. The saved flag keeps the text away at later enables, and the
    // hand stays two seconds longer than the text.
    if (!isTutorialClosed) {
        isTutorialClosed = true;
        DataModel::IsIslandTutorialShowed().SetValue(true);
        Show(tutorialTextObj, false);
        // The delayed call captures the hand alone, so it needs nothing from the button when it
        // fires.
        engine::Ref<engine::GameObject> hand = tutorialHand;
        closeTutorialTask = Zelta::Utils::TimerUtils::Delay(kHintHandSeconds)->OnComplete([hand] {
            if (auto* h = hand.Get()) h->SetActive(false);
        });
    }
}

void HitAreaButton::OnPointerUp(engine::PointerEventData&) {
    isPressing = false;
    CancelFiring();
    SpringBack();
}

// Does nothing when no loop is running, so the release, the disabling and the completion can each
// call it without checking first.
void HitAreaButton::CancelFiring() {
    if (!_cts) return;
    _cts->Cancel();
    _cts->Dispose();
    _cts.reset();
}

// Kills the press tween first; otherwise two tweens would pull the same scale in different
// directions.
void HitAreaButton::SpringBack() {
    _buttonTween.Kill();
    IslandManager* manager = islandManager.Get();
    if (auto* button = manager ? manager->currencyButtonObj.Get() : nullptr)
        _buttonTween = engine::Tweens::Scale(*button, 1.0f, kButtonTweenSeconds).SetEase(engine::Ease::OutBack);
}

// ---- the send loop -----------------------------------------------------------------------------------

// One pass: a badge, then a wait on the frame loop; a cancelled wait ends the loop without a word.
void HitAreaButton::StartFiringAsync(engine::CancellationToken token) {
    if (token.IsCancellationRequested()) return;
    IslandManager* manager = islandManager.Get();
    if (!manager) return;
    // Both limits are needed: badges still to send, and a part of the price not yet covered by
    // badges already sent.
    if (manager->NewComingAmount() >= 1 && _fakeGiven < manager->currentAreaPriceTotal()) {
        ExecuteSendLogic(*manager);
        engine::Ref<HitAreaButton> self(this);
        // The wait carries the token of its own press. After a release and a quick new press the
        // old wait still finds its token cancelled, so it cannot join the new loop. A fireRateMs
        // of 150 waits 0.15 seconds.
        engine::Task::Delay(fireRateMs / 1000.0, engine::DelayType::DeltaTime, engine::PlayerLoopTiming::Update, token)
            .ContinueWith([self, token](const engine::Task& wait) {
                if (wait.IsCanceled() || token.IsCancellationRequested() || !self) return;
                self->StartFiringAsync(token);
            });
        return;
    }
    // Running out of badges blocks further presses and hides the button. When the loop stops
    // because the price is fully sent, neither happens here, and the landings take over.
    if (manager->NewComingAmount() <= 0) {
        SetIsReady(false);
        if (auto* button = manager->currencyButtonObj.Get()) button->gameObject().SetActive(false);
    }
}

// Counts the badge as sent, then starts its flight from the currency icon to the building's place
// on the screen. Without a camera, area or building the target keeps its default value, and the
// badge is still sent.
void HitAreaButton::ExecuteSendLogic(IslandManager& manager) {
    IslandController* island = manager.currentIsland();
    if (!manager.currentAreaState() && island) island->OpenAfterStateFalse();
    AreaController* area = island ? island->currentArea() : nullptr;
    engine::Vector3 target;
    if (engine::Camera* cam = manager.MainCam(); cam && area && area->binaTra)
        target = cam->WorldToScreenPoint(area->binaTra->position());
    // Lowered at departure so that the next pass sees one badge fewer; the player's badge balance
    // is charged only on landing.
    manager.SetNewComingAmount(manager.NewComingAmount() - 1);
    if (auto* t = manager.newComingCountTxt.Get()) t->SetText(std::to_string(manager.NewComingAmount()));
    // Counted before the flight starts. At a price of 10 with 7 landed and 3 in flight this is 10
    // and the loop stops; going by landed badges it would send too many.
    _fakeGiven += 1;
    engine::Vector3 from;
    if (auto* icon = manager.currencyImg.Get()) from = icon->position();
    UIItemSender* sender = UIItemSender::Instance.Get();
    engine::Ref<HitAreaButton> self(this);
    auto land = [self](int32_t data) {
        if (self) self->OnItemComplete(data);
    };
    // Without a sender the landing runs at once, so the badge is paid for even when no flight can
    // be shown.
    if (sender)
        sender->MoveTo(from, land, {target.x, target.y, 0.0f}, manager.NewComingAmount());
    else
        land(manager.NewComingAmount());
}

// ---- landings ----------------------------------------------------------------------------------------

void HitAreaButton::OnItemComplete(int32_t) {
    IslandManager* manager = islandManager.Get();
    if (!manager) return;
    PlayVisualEffects(*manager);
    // The badge paid, the area's progress and, with the last badge, the area's rewards land in one
    // commit; an area a restart finds paid is closed at the next enable.
    engine::SaveBatch oneBadge;
    // Has to come before the completion check, which reads the given price raised here.
    UpdateBuildingProgress(*manager);
    CheckCompletion(*manager);
}

void HitAreaButton::PlayVisualEffects(IslandManager& manager) {
    if (auto* sound = ZeltaSDK::SoundManager::instance())
        sound->PlaySeries(ZeltaSDK::WhichSound::IslandGiveDia, kSoundSpacing);
    ZeltaSDK::Helper::VibrateSeries(*this, VibrationType::Light, kHapticSpacing);
    IslandController* island = manager.currentIsland();
    AreaController* area = island ? island->currentArea() : nullptr;
    if (!area) return;
    if (auto* splashes = SplashEffectPool::instance(); splashes && area->binaTra) splashes->PlayEffect(area->binaTra->position());
    // Limits the building's punch to one per 0.1 seconds, so badges landing close together don't
    // keep restarting the animation.
    if (_readyForScale) {
        _readyForScale = false;
        if (auto* animator = area->binaAnimator.Get()) animator->Play("scale", 0, 0.0f);
        engine::Ref<HitAreaButton> self(this);
        auto rearm = [self] {
            if (self) self->_readyForScale = true;
        };
        // A coroutine needs an active object. If a badge lands while the button is inactive, the
        // flag is set again at once instead of staying off.
        if (gameObject().activeInHierarchy())
            StartCoroutine(ZeltaSDK::Timer::RunAfter(kPunchRearm, rearm));
        else
            rearm();
    }
}

// Moves one badge from the balance to the area, then redraws the bar and the remaining price from
// the new count.
void HitAreaButton::UpdateBuildingProgress(IslandManager& manager) {
    manager.SetCurrentAreaPriceGiven(manager.currentAreaPriceGiven() + 1);
    ResourceManager::SetRozetCount(-1, "island_build");
    DataModel::UsedBadgeAmount().SetValue(DataModel::UsedBadgeAmount().Value() + 1);
    const int32_t given = manager.currentAreaPriceGiven();
    const int32_t price = manager.currentAreaPriceTotal();  // at least 1
    IslandController* island = manager.currentIsland();
    // The bar runs from barStartAmount to totalBarAmount. With 0.2 and 0.9, 5 of 10 badges give
    // 0.2 + 0.5 * 0.7 = 0.55. The casts matter: whole-number division would give 0 until the last
    // badge.
    if (AreaController* area = island ? island->currentArea() : nullptr)
        area->SetFill(area->barStartAmount +
                      static_cast<float>(given) / static_cast<float>(price) * (area->totalBarAmount - area->barStartAmount));
    const std::string left = std::to_string(price - given);
    if (auto* t = manager.rightCurrencyCountTxt.Get()) t->SetText(left);
    if (auto* t = manager.leftCurrencyCountTxt.Get()) t->SetText(left);
}

// Grants cups and gold at once, inside the batch opened by the landing, and only then starts the
// flights. The flights are for show: if they are cut short the rewards are already booked, and the
// next enable closes the area without granting them again.
void HitAreaButton::CheckCompletion(IslandManager& manager) {
    if (manager.currentAreaPriceGiven() < manager.currentAreaPriceTotal()) return;
    DataModel::CurrentCupsAmount().SetValue(DataModel::CurrentCupsAmount().Value() +
                                            DataModel::IslandBuildingCompleteCupAmount().Value());
    AmplitudeManager::SetUserProperty("current_trophy_balance", DataModel::CurrentCupsAmount().Value());
    ResourceManager::SetGoldCount(DataModel::IslandBuildingCompleteGoldAmount().Value(), "island_build_complete_gold_reward");
    // Ends the loop but leaves isPressing alone, so a finger still down can carry on with the next
    // area once this one is closed.
    CancelFiring();
    SpringBack();
    engine::Vector3 from, to;
    if (auto* left = manager.leftCurrencyTra.Get()) from = left->position();
    if (auto* cup = cupImageHolder.Get()) to = cup->position();
    engine::Ref<HitAreaButton> self(this);
    auto next = [self](int32_t data) {
        if (self) self->OnRewardsComplete(data);
    };
    if (UIItemSender* sender = UIItemSender::Instance.Get())
        sender->MoveRewards(from, next, to, kGoldFlight);
    else
        next(kGoldFlight);
}

// The caller passes the field that keeps the tween, which lets OnDestroy stop it; each of the two
// shakes has its own field.
void HitAreaButton::ShakeCup(engine::Tween& into) {
    if (auto* cup = cupImageHolder.Get())
        into = engine::Tweens::ShakeScale(*cup, 0.15f, 0.55f, 20, 90.0f, true, engine::ShakeRandomnessMode::Full);
}

// Second link of the chain: shakes the cup and sends the cup flight, whose end closes the area.
// Nothing is granted here.
void HitAreaButton::OnRewardsComplete(int32_t) {
    ShakeCup(_shakeTween2);
    IslandManager* manager = islandManager.Get();
    engine::Vector3 from, to;
    if (auto* left = manager ? manager->leftCurrencyTra.Get() : nullptr) from = left->position();
    if (auto* cup = cupImageHolder.Get()) to = cup->position();
    engine::Ref<HitAreaButton> self(this);
    auto next = [self](int32_t data) {
        if (self) self->OnCupsGiven(data);
    };
    // As with the gold, a missing sender goes straight to the next step; otherwise the area would
    // stay open until the next enable.
    if (UIItemSender* sender = UIItemSender::Instance.Get())
        sender->MoveCups(from, next, to, kCupFlight);
    else
        next(kCupFlight);
}

// Last link of the chain: closes the paid area and moves on to the next one, with both changes in
// one batch.
void HitAreaButton::OnCupsGiven(int32_t) {
    IslandManager* manager = islandManager.Get();
    if (!manager) return;
    engine::SaveBatch oneClose;
    _fakeGiven = kClosing;
    // Written before the index moves on, while the current area is still the one just paid for.
    manager->SetCurrentAreaPriceGiven(manager->currentAreaPriceTotal());
    manager->SetCurrentAreaIndex(IslandDataModel::CurrentAreaIndex().Value() + 1);
    // The flag is set even when there is no captain to speak, so the message gets a single chance.
    if (!DataModel::IsCaptainIslandFirstBuildOpened().Value()) {
        if (auto* captain = CaptainController::instance())
            captain->SendCaptainMessage(kFirstBuildLineId, CaptainPose::FingerOk, true, kNarratorY, 0.0f);
        DataModel::IsCaptainIslandFirstBuildOpened().SetValue(true);
    }
    // Refreshed only after the index has moved, so the view and the badge's place follow the new
    // area.
    if (IslandController* island = manager->currentIsland()) {
        island->SetQuickView();
        island->SetBadgePos();
    }
    const int32_t current = IslandDataModel::CurrentIslandIndex().Value();
    AmplitudeManager::SetUserProperty("current_island_name", current);
    const auto& names = DataModel::IslandNames().Value();
    if (names && current >= 0 && static_cast<size_t>(current) < names->size())
        AmplitudeManager::SetUserProperty("current_island_number", (*names)[static_cast<size_t>(current)]);
    ShakeCup(_imageTween);
    // A finger held through the flights starts the next area without a new touch; Press makes its
    // usual checks first.
    if (isPressing) Press();
    // The label catches up here with cups granted at the last badge: with 20 cups and a reward of
    // 5, 25 is stored before the flights and written now.
    if (auto* t = cupTxt.Get()) t->SetText(std::to_string(DataModel::CurrentCupsAmount().Value()));
}

}  // namespace IslandSpace

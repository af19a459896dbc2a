/*
 * Runs a prize wheel limited by a cooldown: it rolls segments from a reward table, draws a
 * weighted winner and pays it. The winner is drawn before the wheel turns; the landing stores the
 * spin time together with the reward owed. Payment follows when the reward popup or the panel
 * closes, the app pauses or the component is disabled, and it clears the stored debt in the same
 * batch. RefreshState reacts when a spin becomes available by bringing in a new wheel, and the
 * countdown calls it when the time runs out. The table has to be resolved before a roll.
 */
#include "liveops/LuckySpinnerController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <numeric>

#include "core/localization/LocalizedText.h"
#include "core/servertime/ZeltaDateUtils.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/currency/ResourceManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/mainmenu/UFOItem.h"
#include "flow/popups/PopupManager.h"
#include "liveops/LuckySpinnerData.h"
#include "liveops/LuckySpinnerRemoteOverrides.h"
#include "liveops/LuckySpinnerRewardPopup.h"
#include "liveops/LuckySpinnerWheel.h"
#include "persistence/DataModel.h"

using Zelta::Utils::ZeltaDateUtils;
using ZeltaSDK::DataModel;

namespace {

// Passed along with the currency grants in GrantReward; game items are added without it.
constexpr const char* kContext = "lucky_spinner";

// A draw in [0, total) also for totals past the 32-bit range.
int64_t DrawBelow(int64_t total) {
    // total must be positive: the caller handles a sum of zero itself, and the wide branch would
    // otherwise divide by zero. The upper bound of Range is exclusive, which gives [0, total).
    if (total <= std::numeric_limits<int32_t>::max()) return engine::Random::Range(0, static_cast<int32_t>(total));
    engine::RandomSource& source = engine::Random::Shared();
    // Two 32-bit draws form one 64-bit number and the remainder brings it below total. For totals
    // of some billions the bias towards low values is negligible.
    const uint64_t wide = (static_cast<uint64_t>(source.NextUInt()) << 32) | source.NextUInt();
    return static_cast<int64_t>(wide % static_cast<uint64_t>(total));
}

}  // namespace

// ---- cooldown ----------------------------------------------------------------------------------------

float LuckySpinnerController::ResolveCooldownHours() {
    float hours = LuckySpinnerRemoteOverrides::CooldownHours.value_or(0.0f);
    // Written as a negation so that NaN falls back as well as zero and negative values. A remote
    // 12 wins; a remote 0, or none at all, leaves the editor's cooldownHours in force.
    if (!(hours > 0.0f)) hours = cooldownHours;
    // Resolving also publishes the value for SharedCooldownHours, so even a plain ComputeCanSpin
    // call updates it.
    sharedCooldownHours_ = hours;
    return hours;
}

// Off unless the remote override turns it on; the wheel then keeps showing _currentSegments
// through the cooldown.
bool LuckySpinnerController::ShowNextOnCooldown() { return LuckySpinnerRemoteOverrides::ShowNextOnCooldown.value_or(false); }

engine::TimeSpan LuckySpinnerController::RemainingCooldown(float hours) {
    const engine::DateTime last = DataModel::LuckySpinnerLastSpinTime().Value();
    // MinValue stands for "never spun" and makes the first spin available at once.
    if (last == engine::DateTime::MinValue()) return engine::TimeSpan::Zero();
    // Calculated in double and rounded, so that fractional hours such as 1.5 become whole ticks
    // without float's loss of precision.
    const auto cooldown = static_cast<int64_t>(std::llround(static_cast<double>(hours) * engine::TimeSpan::TicksPerHour));
    const engine::TimeSpan elapsed = ZeltaDateUtils::GetServerTime() - last;
    // May be negative: with a cooldown of 24 hours, 5 hours elapsed leave 19, and 30 hours elapsed
    // leave -6, which counts as available.
    return engine::TimeSpan(cooldown - elapsed.Ticks());
}

// One comparison for the availability and the countdown, so that both agree at the boundary.
bool LuckySpinnerController::HasSpinAvailable(float hours) { return RemainingCooldown(hours).Ticks() <= 0; }

bool LuckySpinnerController::ComputeCanSpin() { return HasSpinAvailable(ResolveCooldownHours()); }

// ---- table and wheels --------------------------------------------------------------------------------

void LuckySpinnerController::ResolveTable() {
    // A failed result is kept and only logged here, so code that uses _table has to test it for
    // null and validity first, as EnsureRoll and OnSpinClicked do.
    _table = LuckySpinnerTableConfig::Resolve(spinnerData.get());
    if (!_table || !_table->IsValid())
        engine::Debug::LogError("[LuckySpinner] Table resolution failed (remote JSON invalid and no editor asset).", this);
}

// Writes count rewards of one tier into entries from position onwards and moves position past
// them, so the next tier continues where this one stopped. Writing also ends at the end of
// entries.
void LuckySpinnerController::PickWithoutReplacement(SpinnerTier tier, int32_t count, std::vector<SpinnerRewardRef>& entries,
                                                    size_t& position) const {
    if (count <= 0) return;
    const std::vector<SpinnerRewardRef>* pool = _table ? _table->GetPool(tier) : nullptr;
    if (!pool || pool->empty()) {
        engine::Debug::LogWarning(
            fmt::format("[LuckySpinner] Tier {} pool empty — skipping {} pick(s).", SpinnerTierName(tier), count), this);
        // Placeholders keep the wheel at its configured number of segments. Their weight of 1
        // means that they can be drawn as winners too.
        for (int32_t i = 0; i < count && position < entries.size(); ++i) {
            auto placeholder = std::make_shared<SpinnerReward>();
            placeholder->weight = 1;
            placeholder->tier = tier;
            entries[position++] = std::move(placeholder);
        }
        return;
    }
    const auto m = static_cast<int32_t>(pool->size());
    std::vector<int32_t> order(static_cast<size_t>(m));
    std::iota(order.begin(), order.end(), 0);
    // A Fisher-Yates shuffle of indices, which leaves the shared pool untouched. Range excludes
    // its upper bound, so k + 1 lets an element stay in its place; without that the orders would
    // not be equally likely.
    for (int32_t k = m - 1; k >= 1; --k) std::swap(order[k], order[engine::Random::Range(0, k + 1)]);
    const int32_t taken = std::min(count, m);
    for (int32_t i = 0; i < taken && position < entries.size(); ++i) entries[position++] = (*pool)[order[i]];
    // More picks than rewards: the last one written fills the rest.
    for (int32_t i = taken; i < count && position < entries.size(); ++i) entries[position++] = (*pool)[order[taken - 1]];
}

std::vector<SpinnerRewardRef> LuckySpinnerController::RollFreshWheel() const {
    const int64_t n = _table ? _table->TotalSegmentCount() : 0;
    if (n <= 0) {
        engine::Debug::LogError("[LuckySpinner] Cannot roll — table has no picks configured.", this);
        return {};
    }
    // A wheel is sized by the table: never by more than the picks a valid table may hold.
    if (n > int64_t{LuckySpinnerTableConfig::kMaxPicksPerTier} * kSpinnerTierCount) {
        engine::Debug::LogError(fmt::format("[LuckySpinner] Cannot roll — {} picks is more than a wheel holds.", n), this);
        return {};
    }
    // The slots start as null references and are filled tier by tier in consecutive blocks: with
    // picks of 3 and 2, the first tier takes slots 0 to 2 and the second takes 3 and 4.
    std::vector<SpinnerRewardRef> entries(static_cast<size_t>(n));
    size_t position = 0;
    for (int32_t tier = 0; tier < kSpinnerTierCount; ++tier) {
        const auto t = static_cast<SpinnerTier>(tier);
        PickWithoutReplacement(t, _table->GetPicks(t), entries, position);
    }
    return entries;
}

void LuckySpinnerController::EnsureRoll() {
    if (!_table || !_table->IsValid()) return;
    // Only an empty list is rolled, so opening or enabling the popup again keeps the wheel the
    // player has already seen. To force a new roll, clear the list first, as RefreshState does.
    if (_currentSegments.empty()) _currentSegments = RollFreshWheel();
    if (!ComputeCanSpin() && ShowNextOnCooldown() && _nextSegments.empty()) _nextSegments = RollFreshWheel();
}

const std::vector<SpinnerRewardRef>& LuckySpinnerController::SelectRenderedSegments() {
    // Affects the display only. The draw in OnSpinClicked uses _currentSegments, and RefreshState
    // moves the previewed wheel there when the cooldown ends.
    if (!ComputeCanSpin() && ShowNextOnCooldown() && !_nextSegments.empty()) return _nextSegments;
    return _currentSegments;
}

void LuckySpinnerController::ApplyWheel() {
    LuckySpinnerWheel* view = wheel.Get();
    if (!view) return;
    view->Initialize(SelectRenderedSegments(), spinnerData.get());
}

// ---- state and countdown -----------------------------------------------------------------------------

void LuckySpinnerController::RefreshState() {
    const bool available = ComputeCanSpin();
    // Runs only on the change from unavailable to available. _lastCanSpin starts as false, so the
    // first refresh with a spin ready counts as such a change.
    if (available && !_lastCanSpin) {
        if (!_nextSegments.empty()) {
            // The wheel previewed during the cooldown becomes the one that is spun. Without a
            // preview the old wheel is dropped, and EnsureRoll rolls a new one.
            _currentSegments = std::move(_nextSegments);
            // A moved-from vector has no guaranteed content, and EnsureRoll relies on this one
            // being empty.
            _nextSegments.clear();
        } else {
            _currentSegments.clear();
        }
        EnsureRoll();
        ApplyWheel();
        if (LuckySpinnerWheel* view = wheel.Get()) view->ResetAllLoseFades();
        SpinAvailabilityChanged.Invoke();
    }
    _lastCanSpin = available;
    if (engine::Button* button = spinButton.Get()) button->interactable = available;
    if (engine::GameObject* container = countdownContainer.Get()) container->SetActive(!available);
    if (available) ClearCountdownTexts();
    else UpdateCountdownText();
}

void LuckySpinnerController::ClearCountdownTexts() {
    // Forgetting the token makes the next countdown write its first text even if it equals the
    // last one shown.
    _lastCountdownToken.clear();
    for (const auto& text : countdownTexts)
        if (text) text->SetArg(std::string());
}

void LuckySpinnerController::UpdateCountdownText() {
    if (countdownTexts.empty()) return;
    const engine::TimeSpan remaining = RemainingCooldown(ResolveCooldownHours());
    if (remaining.Ticks() <= 0) {
        // RefreshState applies the same test, finds the spin available and clears the texts
        // instead of calling back here.
        RefreshState();
        return;
    }
    // The hours part only: a cooldown of more than a day does not show its days.
    const std::string token = fmt::format("{:02}:{:02}:{:02}", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
    // Update calls this every frame while the text changes once a second, so unchanged frames
    // leave the texts alone.
    if (token == _lastCountdownToken) return;
    _lastCountdownToken = token;
    for (const auto& text : countdownTexts)
        if (text) text->SetArg(token);
}

void LuckySpinnerController::Update() {
    const engine::GameObject* container = countdownContainer.Get();
    // RefreshState shows the container only during a cooldown, so its active flag tells whether
    // there is anything to count. A turning wheel pauses the countdown.
    if (!_isSpinning && container && container->activeSelf()) UpdateCountdownText();
}

// ---- spinning ----------------------------------------------------------------------------------------

int32_t LuckySpinnerController::PickWeightedTargetIndex(const std::vector<SpinnerRewardRef>& entries) {
    // Not a usable index for an empty list; the caller has to rule that case out first, as
    // OnSpinClicked does.
    if (entries.empty()) return 0;
    // Summed wide: a remote table's weights may add up past the 32-bit range.
    int64_t total = 0;
    for (const auto& entry : entries)
        if (entry) total += std::max(entry->weight, 0);
    const auto count = static_cast<int32_t>(entries.size());
    // When no entry has a positive weight, all segments are equally likely.
    if (total <= 0) return engine::Random::Range(0, count);
    const int64_t r = DrawBelow(total);
    int64_t running = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (entries[i]) running += std::max(entries[i]->weight, 0);
        // With weights 5, 0 and 3 the total is 8: r from 0 to 4 gives index 0, and r from 5 to 7
        // gives index 2. A segment of weight zero never raises the sum past r, so it cannot win.
        if (running > r) return i;
    }
    return count - 1;
}

void LuckySpinnerController::OnSpinClicked() {
    if (_isSpinning) return;
    if (!_table || !_table->IsValid()) {
        engine::Debug::LogError("[LuckySpinner] Table not resolved", this);
        return;
    }
    if (_currentSegments.empty()) {
        engine::Debug::LogError("[LuckySpinner] CurrentSegments empty — re-rolling.", this);
        // This click only restores the wheel; the player has to click again to spin the one now on
        // display.
        EnsureRoll();
        ApplyWheel();
        return;
    }
    // Checked again at the click, because the button only reflects the last refresh.
    if (!ComputeCanSpin()) {
        RefreshState();
        return;
    }
    LuckySpinnerWheel* view = wheel.Get();
    // Without its wheel the spin could never land: nothing is recorded, the spin stays available.
    if (!view) {
        engine::Debug::LogError("[LuckySpinner] No wheel view is set; the spin is not started.", this);
        return;
    }
    if (engine::Button* button = spinButton.Get()) {
        engine::Transform& t = button->transform();
        // A punch still running from an earlier click is ended and the scale restored, so the new
        // punch does not start from a distorted size.
        engine::Tweens::Complete(t);
        engine::Tweens::Kill(t);
        t.SetLocalScale(engine::Vector3::one);
        engine::Tweens::PunchScale(t, engine::Vector3::one * spinButtonPunchScale, spinButtonPunchDuration, 6, 0.4f);
    }
    _isSpinning = true;
    if (engine::Button* button = spinButton.Get()) button->interactable = false;
    // The outcome is fixed here and the wheel merely turns to it. Nothing is stored before the
    // landing, so a game that dies during the turn leaves the spin available.
    const int32_t index = PickWeightedTargetIndex(_currentSegments);
    SpinnerRewardRef reward = _currentSegments[static_cast<size_t>(index)];
    // Kept so that OnDisable can settle the spin if the panel closes before the wheel lands.
    _spinningReward = reward;
    engine::Ref<LuckySpinnerController> self(this);
    view->SpinTo(index, [self, reward] {
        if (self) self->OnSpinComplete(reward);
    });
}

void LuckySpinnerController::OnSpinComplete(SpinnerRewardRef reward) {
    // A spin that the panel's close already settled lands nowhere.
    if (!_isSpinning) return;
    // OnDisable passes this very member, but the parameter is a copy that keeps the reward alive
    // after the reset.
    _spinningReward.reset();
    {
        // The spin and the reward it owes are recorded together; the reward is paid from the
        // record, here or at the next start, exactly once.
        engine::SaveBatch oneSpin;
        DataModel::LuckySpinnerSpinCount().SetValue(DataModel::LuckySpinnerSpinCount().Value() + 1);
        // The cooldown counts from the landing, not from the click.
        DataModel::LuckySpinnerLastSpinTime().SetValue(ZeltaDateUtils::GetServerTime());
        // A missing reward or an amount of 0 leaves no debt. Otherwise the record is the pair
        // {type, amount}, which GrantUnpaidReward reads back in that order.
        if (reward && reward->amount > 0)
            DataModel::LuckySpinnerUnpaidReward().SetValue(
                ZeltaSDK::MakeArray<int32_t>({static_cast<int32_t>(reward->type), reward->amount}));
    }
    SpinAvailabilityChanged.Invoke();
    _pendingReward = reward;
    _isSpinning = false;
    // A hidden object has no popup for the player to confirm, so the reward is paid immediately.
    if (!gameObject().activeInHierarchy()) {
        DrainPendingReward();
        return;
    }
    // From here the payment waits for the popup's close. With no popup set, it waits until the
    // panel closes, the app pauses or the component is disabled.
    if (LuckySpinnerRewardPopup* popup = rewardPopup.Get()) popup->Show(reward.get(), spinnerData.get());
    RefreshState();
}

// ---- granting ----------------------------------------------------------------------------------------

void LuckySpinnerController::TriggerUFO(UFOItem* ufo, int32_t amount, engine::Vector3 worldPosition) {
    if (!ufo) return;
    // Set before the activation, so the amount is already in place for anything that runs when the
    // object wakes.
    ufo->SetRewardAmount(amount);
    ufo->gameObject().SetActive(true);
    ufo->transform().SetPosition(worldPosition);
}

void LuckySpinnerController::GrantGameItem(GameItemType item, int32_t amount) {
    if (amount <= 0) return;
    const auto index = static_cast<int32_t>(item);
    DataModel::OwnedGameItems().SetItem(index, DataModel::OwnedGameItems().Item(index) + amount);
}

void LuckySpinnerController::DeliverRewardWithFeedback(const SpinnerReward* reward) {
    if (!reward || reward->amount <= 0) return;
    const engine::Vector3 source = wheel ? wheel->transform().position() : transform().position();
    MainPageManager* page = MainPageManager::instance();
    if (page && reward->type == SpinnerRewardType::Coin) TriggerUFO(page->GoldUFO(), reward->amount, source);
    if (page && reward->type == SpinnerRewardType::Gem) TriggerUFO(page->DiamondUFO(), reward->amount, source);
    // Runs with or without a main page; only the UFO and the money display depend on one.
    // RefreshMoney comes afterwards so that it sees the new balances.
    GrantReward(reward->type, reward->amount);
    if (page) page->RefreshMoney();
}

void LuckySpinnerController::GrantReward(SpinnerRewardType type, int32_t amount) {
    // The record goes in the same commit as what it pays.
    engine::SaveBatch onePayment;
    // Cleared for every type, including one that grants nothing, so an unknown stored type is not
    // tried again at each start.
    DataModel::LuckySpinnerUnpaidReward().SetValue(ZeltaSDK::MakeArray<int32_t>({}));
    switch (type) {
        case SpinnerRewardType::Coin: ResourceManager::SetGoldCount(amount, kContext); break;
        case SpinnerRewardType::Gem: ResourceManager::SetDiamondCount(amount, kContext); break;
        case SpinnerRewardType::Badge: ResourceManager::SetRozetCount(amount, kContext); break;
        case SpinnerRewardType::AdSkipTicket: ResourceManager::SetSkipAdTicketCount(amount, kContext); break;
        // Reward types and item types are separate enums with differing names, such as Spray for
        // Pepper, so they are mapped one by one rather than cast.
        case SpinnerRewardType::Spray: GrantGameItem(GameItemType::Pepper, amount); break;
        case SpinnerRewardType::Helicopter: GrantGameItem(GameItemType::Heli, amount); break;
        case SpinnerRewardType::Motorcycle: GrantGameItem(GameItemType::Moto, amount); break;
        case SpinnerRewardType::Teaser: GrantGameItem(GameItemType::Tazer, amount); break;
        default:
            engine::Debug::LogWarning(
                fmt::format("[LuckySpinner] A reward of type {} grants nothing.", static_cast<int32_t>(type)));
            break;
    }
}

// Belongs at the start of a run, before a spin of this run lands. While a reward is pending its
// record exists too, and paying the record then would let DrainPendingReward pay the same reward
// again.
void LuckySpinnerController::GrantUnpaidReward() {
    const ZeltaSDK::Array<int32_t> stored = DataModel::LuckySpinnerUnpaidReward().Value();
    if (!stored || stored->empty()) return;
    // The size is tested first, so the amount is read only if it exists. Records such as {3} or
    // {1, 0} are dropped, which also stops the warning from returning at every start.
    if (stored->size() != 2 || (*stored)[1] <= 0) {
        engine::Debug::LogWarning(fmt::format("[LuckySpinner] The stored unpaid spin reward ({} entries) is not a "
                                              "type and an amount; it is dropped.",
                                              stored->size()));
        DataModel::LuckySpinnerUnpaidReward().SetValue(ZeltaSDK::MakeArray<int32_t>({}));
        return;
    }
    const auto type = static_cast<SpinnerRewardType>((*stored)[0]);
    const int32_t amount = (*stored)[1];
    engine::Debug::Log(fmt::format("[LuckySpinner] The reward of a spin of an earlier run is paid now: type {}, {}.",
                                   (*stored)[0], amount));
    GrantReward(type, amount);
}

void LuckySpinnerController::DrainPendingReward() {
    // Several paths may call this for the same spin; the first one pays and the others find
    // nothing pending.
    if (!_pendingReward) return;
    // Cleared before the grant: a reward is granted at most once, also when the grant throws.
    SpinnerRewardRef reward = std::move(_pendingReward);
    _pendingReward.reset();
    try {
        DeliverRewardWithFeedback(reward.get());
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[LuckySpinner] DrainPendingReward threw: ") + e.what(), this);
    }
}

// ---- popup lifecycle ---------------------------------------------------------------------------------

engine::GameObject& LuckySpinnerController::Panel() {
    engine::GameObject* panel = panelToClose.Get();
    return panel ? *panel : gameObject();
}

void LuckySpinnerController::ShowPopup() {
    engine::GameObject& panel = Panel();
    // Activating the panel may already run OnEnable. Repeating its steps below does no harm, since
    // EnsureRoll fills only empty lists.
    if (!panel.activeSelf()) panel.SetActive(true);
    ResolveTable();
    EnsureRoll();
    ApplyWheel();
    if (LuckySpinnerWheel* view = wheel.Get()) view->ResetAllLoseFades();
    // Set before RefreshState, so that opening with a spin available does not count as a change,
    // which would replace the wheel just applied and raise the event.
    _lastCanSpin = ComputeCanSpin();
    engine::Transform& target = popupAnimateTarget ? *popupAnimateTarget : panel.transform();
    // Ends an opening animation still in progress, so that two tweens do not compete for the scale
    // when the popup is reopened quickly.
    engine::Tweens::Kill(target);
    target.SetLocalScale(engine::Vector3::one * openScaleFrom);
    engine::Tweens::Scale(target, 1.0f, openScaleDuration).SetEase(openScaleEase);
    RefreshState();
}

void LuckySpinnerController::OnEnable() {
    ResolveCooldownHours();
    engine::Ref<LuckySpinnerController> self(this);
    // The returned ids are kept because OnDisable needs them to remove exactly these listeners;
    // otherwise each new enable would add another spin per click.
    if (engine::Button* button = spinButton.Get())
        _spinClickListener = button->onClick.AddListener([self] {
            if (self) self->OnSpinClicked();
        });
    if (LuckySpinnerRewardPopup* popup = rewardPopup.Get())
        _popupClosedListener = popup->OnClosed.AddListener([self] {
            if (self) self->OnRewardPopupClosed();
        });
    _listening = true;
    ResolveTable();
    EnsureRoll();
    ApplyWheel();
    RefreshState();
}

void LuckySpinnerController::OnDisable() {
    if (_listening) {
        if (engine::Button* button = spinButton.Get()) button->onClick.RemoveListener(_spinClickListener);
        if (LuckySpinnerRewardPopup* popup = rewardPopup.Get()) popup->OnClosed.RemoveListener(_popupClosedListener);
        _listening = false;
    }
    // Closed while the wheel turns: the spin the player started lands now, recorded and paid.
    if (_isSpinning && _spinningReward) {
        if (LuckySpinnerWheel* view = wheel.Get()) view->ResetRotation();
        // On an inactive object this also pays the reward, and the drain below then has nothing
        // left to do. That drain covers a reward whose popup was still open.
        OnSpinComplete(_spinningReward);
    }
    DrainPendingReward();
}

void LuckySpinnerController::OnApplicationPause(bool paused) {
    // A paused app may be ended without further notice, so the reward is paid now; closing the
    // popup later does not pay it again.
    if (paused) DrainPendingReward();
}

void LuckySpinnerController::OnRewardPopupClosed() {
    DrainPendingReward();
    ClosePanel();
}

void LuckySpinnerController::OnCloseButtonEvent() {
    // Paid while the panel is still active; the OnDisable that hiding may trigger then finds
    // nothing pending.
    DrainPendingReward();
    ClosePanel();
}

void LuckySpinnerController::ClosePanel() {
    // The runner takes the report only while this popup is the one on screen.
    Panel().SetActive(false);
    if (PopupManager::instance()) PopupManager::OnActivePopupEnded(*this);
}

// Resets the static state only; the fields of existing controllers keep their values.
void LuckySpinnerController::ResetForTests() {
    sharedCooldownHours_ = 0.0f;
    SpinAvailabilityChanged.RemoveAllListeners();
}

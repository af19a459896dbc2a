#pragma once
// The lucky spinner, a popup of the main page: one spin per cooldown period (on the server clock),
// a wheel rolled from the reward table once per period, a weighted pick of the winner, the
// countdown to the next spin and the reward granted once, on the popup's confirmation, its close,
// or when the game is disabled or sent to the background.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/math/Vector3.h"
#include "engine/time/TimeSpan.h"
#include "flow/popups/IPopup.h"
#include "liveops/LuckySpinnerTableConfig.h"
#include "liveops/SpinnerReward.h"
#include "progression/GameItemType.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
class LocalizedText;
class LuckySpinnerData;
class LuckySpinnerRewardPopup;
class LuckySpinnerWheel;
class UFOItem;

class LuckySpinnerController : public engine::Behaviour, public IPopup {
public:
    // Editor-set.
    engine::Ref<LuckySpinnerWheel> wheel;                 // required for spinning
    engine::Ref<LuckySpinnerRewardPopup> rewardPopup;     // optional
    std::shared_ptr<const LuckySpinnerData> spinnerData;  // the designer asset
    engine::Ref<engine::Button> spinButton;               // optional
    engine::Ref<engine::GameObject> countdownContainer;
    std::vector<engine::Ref<LocalizedText>> countdownTexts;
    engine::Ref<engine::GameObject> panelToClose;  // unset: the controller's own object
    float cooldownHours = 24.0f;
    engine::Ref<engine::Transform> popupAnimateTarget;  // unset: the panel's transform
    float openScaleFrom = 0.6f;
    float openScaleDuration = 0.4f;
    engine::Ease openScaleEase = engine::Ease::OutBack;
    float spinButtonPunchScale = 0.15f;
    float spinButtonPunchDuration = 0.25f;

    // The hours a controller resolved last; 0 before any.
    static float SharedCooldownHours() { return sharedCooldownHours_; }
    // Raised when a spin becomes available and when a spin completes.
    static inline engine::Event<> SpinAvailabilityChanged;

    // Run-time.
    std::shared_ptr<LuckySpinnerTableConfig> _table;
    std::vector<SpinnerRewardRef> _currentSegments;
    std::vector<SpinnerRewardRef> _nextSegments;
    bool _isSpinning = false;
    bool _lastCanSpin = false;
    // The reward the wheel is turning to, then the recorded one until it is paid.
    SpinnerRewardRef _spinningReward;
    SpinnerRewardRef _pendingReward;
    std::string _lastCountdownToken;

    void ShowPopup() override;
    void OnCloseButtonEvent() override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    static bool HasSpinAvailable(float hours);
    // The cooldown left under `hours` since the last spin; zero or less when a spin is available.
    static engine::TimeSpan RemainingCooldown(float hours);
    bool ComputeCanSpin();
    float ResolveCooldownHours();
    static bool ShowNextOnCooldown();

    // Internal steps, public for their tests.
    void ResolveTable();
    void EnsureRoll();
    std::vector<SpinnerRewardRef> RollFreshWheel() const;
    void PickWithoutReplacement(SpinnerTier tier, int32_t count, std::vector<SpinnerRewardRef>& wheelEntries,
                                size_t& position) const;
    void ApplyWheel();
    const std::vector<SpinnerRewardRef>& SelectRenderedSegments();
    void RefreshState();
    void UpdateCountdownText();
    void ClearCountdownTexts();
    void OnSpinClicked();
    static int32_t PickWeightedTargetIndex(const std::vector<SpinnerRewardRef>& entries);
    void OnSpinComplete(SpinnerRewardRef reward);
    void OnRewardPopupClosed();
    void DrainPendingReward();
    // A spin recorded in an earlier run and never paid (the game died while its reward showed) is
    // paid at the next start, once.
    static void GrantUnpaidReward();
    void ClosePanel();
    void DeliverRewardWithFeedback(const SpinnerReward* reward);
    static void GrantGameItem(GameItemType item, int32_t amount);
    static void GrantReward(SpinnerRewardType type, int32_t amount);
    static void TriggerUFO(UFOItem* ufo, int32_t amount, engine::Vector3 worldPosition);

    // Back to the state of a fresh process.
    static void ResetForTests();

private:
    engine::GameObject& Panel();

    static inline float sharedCooldownHours_ = 0.0f;
    uint64_t _spinClickListener = 0;
    uint64_t _popupClosedListener = 0;
    bool _listening = false;
};

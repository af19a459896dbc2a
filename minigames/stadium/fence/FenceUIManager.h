#pragma once
// The fence push's HUD: timer, tutorials, distance, progress bar, milestone slots, death info, gold
// and the two upgrades (speed, stamina) bought with gold or a video between plays. FollowObject keeps
// an object over the officer's head.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "persistence/FenceRewardData.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
class UIText;
}  // namespace engine

namespace FenceLevel {

class FenceLevelManager;
class FencePushController;

struct FenceUpgradeButtons {
    std::string name;
    std::vector<int32_t> upgradeCost;  // gold per step; after the last, every step costs the last
    engine::Ref<engine::GameObject> currencyVersion;
    engine::Ref<engine::UIText> typeName, cost, level;
    engine::Ref<engine::GameObject> adVersion;
    engine::Ref<engine::UIText> typeNameAd, costAd, levelAd;
};

struct FenceUpgradeUI {
    engine::Ref<engine::GameObject> upgradePanel;
    std::vector<FenceUpgradeButtons> buttons;  // [0] speed, [1] stamina
};

class FenceUIManager : public engine::Behaviour {
public:
    static constexpr int32_t kTapText = 4;
    static constexpr int32_t kNotEnoughGoldText = 737;
    static constexpr int32_t kFreeText = 874;
    static constexpr int32_t kVideoFailedText = 946;
    static constexpr int32_t kHoldText = 1068;
    static constexpr int32_t kReleaseText = 1069;
    static constexpr int32_t kSpeedText = 1071;
    static constexpr int32_t kStaminaText = 1072;
    static constexpr int32_t kTimeUpText = 1073;
    static constexpr int32_t kStaminaDeathText = 1074;

    engine::Ref<FenceLevelManager> levelManager;
    engine::Ref<FencePushController> pushController;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::GameObject> tapTutorial;
    engine::Ref<engine::UIText> tapTutorialMessage;
    engine::Ref<engine::GameObject> holdTutorial;
    engine::Ref<engine::UIText> holdTutorialMessage;
    engine::Ref<engine::GameObject> releaseTutorial;
    engine::Ref<engine::UIText> releaseTutorialMessage;
    engine::Ref<engine::UIText> timer, deathInfo, distance;
    FenceUpgradeUI upgradeUI;
    engine::Ref<engine::GameObject> goldPanel;
    engine::Ref<engine::UIText> goldInfo;
    std::vector<std::string> rewardSprites;  // by FenceRewardType
    std::vector<engine::Ref<engine::RectTransform>> rewardParents;
    std::vector<engine::Ref<engine::Image>> rewardIcons;
    std::vector<engine::Ref<engine::UIText>> rewardAmount, meterInfo;

    void Start() override;
    void SetGameUI(bool isStart);
    void StartGame();
    void SetTimer(float leftTime);
    void UpdateDistance(float dist);
    void SetProgressBar(float currentValue, float startValue, float targetValue);
    void SetHoldTutorial(bool show);
    void SetReleaseTutorial(bool show);
    void OpenDeathInfo(bool isTimeUp);
    void UpdateGoldAmount();
    void GiveThresholdReward();
    void UpgradeStatsWithCurrency(int32_t index);
    void UpgradeStatsWithAd(int32_t index);
    int32_t GetCost(int32_t index) const;
    void SetButtons(int32_t index);
    void SetTreshold();

    static std::string TimerText(float leftTime);
    // The HUD's distance: metres (twice the level units), whole.
    static std::string MetresText(float dist);
    // What milestone slot i shows: its amount and the kind of its icon; none for a slot without both.
    std::optional<FenceRewardData> ShownReward(size_t i) const;

private:
    void AfterUpgrade();
};

class FollowObject : public engine::Behaviour {
public:
    engine::Vector3 followOffset;
    engine::Ref<engine::Transform> followTarget;

    void SetFollowTarget(engine::Transform* target);
    void LateUpdate() override;
};

}  // namespace FenceLevel

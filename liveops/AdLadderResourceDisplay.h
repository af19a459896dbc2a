#pragma once
// The player's gold, diamonds and badges inside the ad-ladder panel. A rising balance counts up on
// its labels and punches its slot. Gold and diamonds follow the currency bus; badges are not
// published there, so the badge slot moves when the ladder reports a claim.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"
#include "liveops/AdLadderRewardKind.h"
#include "persistence/ResourceType.h"

namespace engine {
class Image;
class Transform;
class UIText;
}  // namespace engine

class AdLadderService;

class AdLadderResourceDisplay : public engine::Behaviour {
public:
    struct Slot {
        AdLadderRewardKind kind = AdLadderRewardKind::Coin;
        std::vector<engine::Ref<engine::UIText>> labels;
        std::vector<engine::Ref<engine::Image>> icons;
        engine::Ref<engine::Transform> pulseTarget;
    };

    std::vector<Slot> slots;
    bool pulseOnIncrease = true;
    float pulseScale = 1.2f;
    float pulseDuration = 0.25f;
    bool countUpOnIncrease = true;
    float countUpDuration = 0.35f;

    void Refresh(bool animate);
    static int32_t GetCurrentAmount(AdLadderRewardKind kind);
    static std::string FormatAmount(int32_t value);
    static void ApplyText(const std::vector<engine::Ref<engine::UIText>>& texts, int32_t value);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResourceChanged(std::pair<ResourceType, int32_t> change);
    void OnLadderClaimed() { Refresh(true); }
    void KillCountUps();

    std::vector<int32_t> _lastValues;
    std::vector<engine::Tween> _countUpTweens;
    std::vector<int32_t> _shownValues;
    engine::Event<>::ListenerId _claimListener = 0;
    engine::Ref<AdLadderService> _claimSource;
};

/*
 * Keeps the balance labels of the panel in step with the player's currencies. The resource event
 * and the ladder's claim event both lead to Refresh(true), which compares each slot's balance with
 * the one last recorded and either counts the labels up or writes them at once. Three vectors run
 * parallel to slots by index, so Refresh grows them before it uses them. Both subscriptions last
 * from OnEnable to OnDisable.
 */
#include "liveops/AdLadderResourceDisplay.h"

#include "core/events/ResourceEvents.h"
#include "core/events/ZeltaBus.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/currency/ResourceManager.h"
#include "liveops/AdLadderAmountText.h"
#include "liveops/AdLadderRewardSpriteRegistry.h"
#include "liveops/AdLadderService.h"

namespace {
using Zelta::Events::ZeltaBus;
}  // namespace

int32_t AdLadderResourceDisplay::GetCurrentAmount(AdLadderRewardKind kind) {
    switch (kind) {
        case AdLadderRewardKind::Coin: return ResourceManager::GetGoldCount();
        case AdLadderRewardKind::Gem: return ResourceManager::GetDiamondCount();
        case AdLadderRewardKind::Badge: return ResourceManager::GetBadgeCount();
    }
    return 0;
}

std::string AdLadderResourceDisplay::FormatAmount(int32_t value) { return AdLadderAmountText::Format(value); }

void AdLadderResourceDisplay::ApplyText(const std::vector<engine::Ref<engine::UIText>>& texts, int32_t value) {
    const std::string text = FormatAmount(value);
    for (const auto& label : texts)
        if (auto* t = label.Get()) t->SetText(text);
}

void AdLadderResourceDisplay::Awake() {
    _lastValues.assign(slots.size(), 0);
    _countUpTweens.assign(slots.size(), engine::Tween());
    _shownValues.assign(slots.size(), 0);
}

void AdLadderResourceDisplay::OnEnable() {
    // Done without animation, so whatever changed while the panel was closed becomes the new
    // baseline instead of counting up on opening.
    Refresh(false);
    ZeltaBus::Subscribe(ResourceEvents::ON_RESOURCE_CHANGED, this, &AdLadderResourceDisplay::OnResourceChanged);
    if (AdLadderService* service = AdLadderService::Instance()) {
        engine::Ref<AdLadderResourceDisplay> self(this);
        _claimListener = service->OnRewardClaimed.AddListener([self] {
            if (self) self->OnLadderClaimed();
        });
        // The service is remembered so that OnDisable takes the listener off this same object,
        // whatever Instance() returns by then.
        _claimSource = engine::Ref<AdLadderService>(service);
    }
}

void AdLadderResourceDisplay::OnDisable() {
    ZeltaBus::Unsubscribe(ResourceEvents::ON_RESOURCE_CHANGED, this, &AdLadderResourceDisplay::OnResourceChanged);
    if (AdLadderService* service = _claimSource.Get()) service->OnRewardClaimed.RemoveListener(_claimListener);
    _claimSource = engine::Ref<AdLadderService>();
    _claimListener = 0;
    KillCountUps();
}

void AdLadderResourceDisplay::OnResourceChanged(std::pair<ResourceType, int32_t>) { Refresh(true); }

// Labels stopped halfway do not stay that way: the Refresh(false) of the next OnEnable writes the
// real balance.
void AdLadderResourceDisplay::KillCountUps() {
    for (engine::Tween& tween : _countUpTweens) {
        tween.Kill();
        tween = engine::Tween();
    }
}

void AdLadderResourceDisplay::Refresh(bool animate) {
    // Slots added after creation get their places here.
    if (_lastValues.size() < slots.size()) {
        _lastValues.resize(slots.size(), 0);
        _countUpTweens.resize(slots.size());
        _shownValues.resize(slots.size(), 0);
    }
    const AdLadderRewardSpriteRegistry* registry = AdLadderRewardSpriteRegistry::Instance();
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        const int32_t end = GetCurrentAmount(slot.kind);
        const int32_t start = _lastValues[i];
        if (registry && !slot.icons.empty()) {
            const std::string sprite = registry->GetSprite(slot.kind);
            if (!sprite.empty())
                for (const auto& icon : slot.icons)
                    if (auto* image = icon.Get()) image->sprite = sprite;
        }
        // Going from 100 to 150, the labels start at 100 and climb to 150 while the balance itself
        // is already 150. If it rises to 180 during that count, the old tween is killed and the
        // new one starts at 150, the recorded balance, not at the number on screen.
        if (animate && countUpOnIncrease && start < end) {
            if (!slot.labels.empty()) {
                _countUpTweens[i].Kill();
                _shownValues[i] = start;
                ApplyText(slot.labels, start);
                engine::Ref<AdLadderResourceDisplay> self(this);
                // The callbacks hold the index and not an address, because a later Refresh may
                // resize _shownValues and move its elements.
                _countUpTweens[i] = engine::Tweens::To(
                                        [self, i] { return self ? self->_shownValues[i] : 0; },
                                        [self, i](int value) {
                                            if (!self) return;
                                            self->_shownValues[i] = value;
                                            ApplyText(self->slots[i].labels, value);
                                        },
                                        end, countUpDuration)
                                        .SetEase(engine::Ease::OutCubic)
                                        .SetTarget(*this);
            }
        } else {
            ApplyText(slot.labels, end);
            // Without animation the balance is only recorded, with no pulse, and the next
            // comparison starts from it.
            if (!animate) {
                _lastValues[i] = end;
                continue;
            }
        }
        if (pulseOnIncrease && start < end)
            if (engine::Transform* target = slot.pulseTarget.Get()) {
                // A punch still running is stopped and the scale put back to 1, or the new punch
                // would start from a half-swollen slot. With pulseScale 1.2 the punch is 0.2 on
                // each axis.
                engine::Tweens::Kill(*target);
                target->SetLocalScale(engine::Vector3::one);
                const float punch = pulseScale - 1.0f;
                engine::Tweens::PunchScale(*target, {punch, punch, punch}, pulseDuration, 6, 0.5f);
            }
        _lastValues[i] = end;
    }
}

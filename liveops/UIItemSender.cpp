/*
 * Flies pooled icons between screen points and reports each landing through a callback. The three
 * public moves differ only in their pool, flight time and whether the icon gets a random spin; all
 * of them go through ExecuteMove, which takes the next icon, places it, starts its animation and
 * tweens it to the target. Awake prepares the pools beforehand by hiding the icons and caching
 * their animators. Each flight is filed under its icon's slot, which is how a later launch finds
 * and stops it.
 */
#include "liveops/UIItemSender.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace IslandSpace {

namespace {

// Icons leave from a point scattered this many pixels around their start.
constexpr int32_t kScatter = 50;
constexpr const char* kScaleAnim = "ItemScaleAnim";

// The anchored position at which a UI element stands at a screen point (the layout keeps anchored
// positions, not local ones written directly).
engine::Vector2 AnchoredAt(const engine::RectTransform& rect, engine::Vector3 screen) {
    const engine::Transform* parent = rect.parent();
    const engine::Vector3 scale = parent ? parent->lossyScale() : engine::Vector3::one;
    const engine::Vector3 now = rect.position();
    // The offset is divided by the parent's scale to get the parent's units: at scale 2, a point
    // 100 to the right adds 50 to the anchored x. A scale of 0 is replaced by 1 to avoid dividing
    // by zero.
    return rect.anchoredPosition() + engine::Vector2{(screen.x - now.x) / (scale.x != 0.0f ? scale.x : 1.0f),
                                                     (screen.y - now.y) / (scale.y != 0.0f ? scale.y : 1.0f)};
}

}  // namespace

void UIItemSender::ItemPool::Initialize() {
    _animCache.clear();
    // One empty tween per icon keeps _moves parallel to objects, so the same index finds an icon
    // and its flight.
    _moves.assign(objects.size(), engine::Tween());
    if (_currentIndex < 0 || static_cast<size_t>(_currentIndex) >= objects.size()) _currentIndex = 0;
    for (const auto& ref : objects) {
        engine::Transform* icon = ref.Get();
        if (!icon) continue;
        icon->gameObject().SetActive(false);
        if (auto* animator = icon->gameObject().GetComponent<engine::Animator>())
            _animCache[&icon->gameObject()] = engine::Ref<engine::Animator>(animator);
    }
}

engine::Transform* UIItemSender::ItemPool::GetNext() {
    if (objects.empty()) return nullptr;
    if (_moves.size() != objects.size()) _moves.resize(objects.size());
    // The list may have become shorter since the last call; an index past its end restarts at the
    // first icon.
    if (_currentIndex < 0 || static_cast<size_t>(_currentIndex) >= objects.size()) _currentIndex = 0;
    const size_t i = static_cast<size_t>(_currentIndex);
    _currentIndex = static_cast<int32_t>((i + 1) % objects.size());
    // An icon still in flight is taken over: its flight ends here, without its landing.
    _moves[i].Kill(false);
    return objects[i].Get();
}

bool UIItemSender::ItemPool::TryGetAnimator(const engine::GameObject& obj, engine::Animator*& animator) const {
    animator = nullptr;
    const auto found = _animCache.find(&obj);
    if (found == _animCache.end()) return false;
    animator = found->second.Get();
    // A cache hit whose reference has gone empty counts as not found, so true guarantees a usable
    // pointer.
    return animator != nullptr;
}

void UIItemSender::Awake() {
    Instance = engine::Ref<UIItemSender>(this);
    buildItemPool.Initialize();
    rewardGoldPool.Initialize();
    rewardCupPool.Initialize();
}

void UIItemSender::OnDestroy() {
    _currentTween.Kill();
    // Cleared only while it still points here, so that an instance which has since taken over
    // stays registered.
    if (Instance.Get() == this) Instance.Reset();
}

void UIItemSender::MoveTo(engine::Vector3 from, OnComplete onComplete, engine::Vector3 to, int32_t data) {
    ExecuteMove(buildItemPool, from, to, std::move(onComplete), data, kBadgeFlight, false);
}

void UIItemSender::MoveRewards(engine::Vector3 from, OnComplete onComplete, engine::Vector3 to, int32_t data) {
    ExecuteMove(rewardGoldPool, from, to, std::move(onComplete), data, kRewardFlight, true);
}

void UIItemSender::MoveCups(engine::Vector3 from, OnComplete onComplete, engine::Vector3 to, int32_t data) {
    ExecuteMove(rewardCupPool, from, to, std::move(onComplete), data, kRewardFlight, true);
}

void UIItemSender::ExecuteMove(ItemPool& pool, engine::Vector3 from, engine::Vector3 to, OnComplete onComplete, int32_t data,
                               float speed, bool isReward) {
    // Read before GetNext advances the index, because the flight is filed under this slot at the
    // end.
    const int32_t slot = pool._currentIndex;
    engine::Transform* icon = pool.GetNext();
    if (!icon) {
        // Without an icon the flight is instant: the badge still lands.
        if (onComplete) onComplete(data);
        return;
    }
    const float dx = static_cast<float>(engine::Random::Range(-kScatter, kScatter));
    const float dy = static_cast<float>(engine::Random::Range(-kScatter, kScatter));
    const engine::Vector3 start{from.x + dx, from.y + dy, from.z};
    auto* rect = dynamic_cast<engine::RectTransform*>(icon);
    if (rect)
        rect->SetAnchoredPosition(AnchoredAt(*rect, start));
    else
        icon->SetPosition(start);
    icon->SetLocalScale(engine::Vector3::zero);
    const float spin = isReward ? 0.0f : static_cast<float>(engine::Random::Range(0, 360));
    icon->SetLocalEulerAngles({0.0f, 0.0f, spin});
    icon->gameObject().SetActive(true);
    engine::Animator* animator = nullptr;
    // Played from time 0 so that an icon taken over in mid flight starts its animation afresh.
    if (pool.TryGetAnimator(icon->gameObject(), animator)) animator->Play(kScaleAnim, 0, 0.0f);
    // The landing callback holds a Ref because the icon may be destroyed during the flight;
    // onComplete still gets its data in that case.
    engine::Ref<engine::Transform> ref(icon);
    // Despite its name, speed is the flight's duration in seconds, so a longer distance is covered
    // faster in the same time.
    engine::Tween flight = rect ? engine::Tweens::AnchorPos(*rect, AnchoredAt(*rect, to), speed) : engine::Tweens::Move(*icon, to, speed);
    _currentTween = flight.SetEase(engine::Ease::Linear)
                        .OnComplete([ref, onComplete = std::move(onComplete), data] {
                            if (auto* t = ref.Get()) t->gameObject().SetActive(false);
                            if (onComplete) onComplete(data);
                        });
    // Lets GetNext stop this flight if the rotation returns to the icon before it lands; with five
    // icons, the sixth launch reuses the first.
    if (slot >= 0 && static_cast<size_t>(slot) < pool._moves.size()) pool._moves[static_cast<size_t>(slot)] = _currentTween;
}

}  // namespace IslandSpace

#pragma once
// Pools of interface icons (badges, gold, cups) and their flight from one screen point to another.
// Icons are reused in turn; nothing is made per flight.
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tween.h"

namespace IslandSpace {

class UIItemSender : public engine::Behaviour {
public:
    struct ItemPool {
        std::vector<engine::Ref<engine::Transform>> objects;
        int32_t _currentIndex = 0;
        std::unordered_map<const engine::GameObject*, engine::Ref<engine::Animator>> _animCache;
        // The flight each icon is on, so that a reused icon's flight is stopped.
        std::vector<engine::Tween> _moves;

        void Initialize();
        // The next icon in turn, its flight stopped without its landing; null for an empty pool.
        engine::Transform* GetNext();
        bool TryGetAnimator(const engine::GameObject& obj, engine::Animator*& animator) const;
    };

    static constexpr float kBadgeFlight = 0.66f;
    static constexpr float kRewardFlight = 0.45f;

    static inline engine::Ref<UIItemSender> Instance;
    ItemPool buildItemPool;
    ItemPool rewardGoldPool;
    ItemPool rewardCupPool;
    engine::Tween _currentTween;

    using OnComplete = std::function<void(int32_t)>;
    void MoveTo(engine::Vector3 from, OnComplete onComplete, engine::Vector3 to, int32_t data);
    void MoveRewards(engine::Vector3 from, OnComplete onComplete, engine::Vector3 to, int32_t data);
    void MoveCups(engine::Vector3 from, OnComplete onComplete, engine::Vector3 to, int32_t data);
    void ExecuteMove(ItemPool& pool, engine::Vector3 from, engine::Vector3 to, OnComplete onComplete, int32_t data,
                     float speed, bool isReward);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace IslandSpace

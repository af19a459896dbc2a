#pragma once
// A reward fly-in of the main page: "+amount" that travels to its counter each time its object is
// shown, lands there (the landing actions run, the counter icon pops) and hides itself. Shown again
// while flying or popping, it starts over cleanly; its landing runs once per flight.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class Transform;
class UIText;
}  // namespace engine

class UFOItem : public engine::Behaviour {
public:
    // Editor-set.
    engine::Ref<engine::RectTransform> rectTra;   // its own rectangle
    engine::Ref<engine::GameObject> content;      // the visible part with the amount text
    engine::Vector2 showPos;                      // anchored start position
    engine::Ref<engine::UIText> rewardTxt;
    engine::Ref<engine::GameObject> endPointParticle;  // at the destination counter; the flight's target
    engine::Ref<engine::Transform> endPointScaleObj;   // the counter icon that pops on landing
    engine::Ref<engine::Animator> hedefAnimator;       // on the destination, paused while the icon pops
    float speed = 1.0f;                                // flight duration in seconds
    engine::Event<> onEndAction;                       // run on landing

    int32_t RewardAmount() const { return _rewardAmount; }
    void SetRewardAmount(int32_t value) { _rewardAmount = value; }

    void OnEnable() override;

    // Starts the flight from the start position (stopping a running flight or pop first).
    void Fly();
    // Ends a shown item's flight at once: its landing actions run now unless they already ran for
    // this flight, the pop is skipped, the destination is restored and the item hides. False when
    // the item was not shown.
    bool LandNow();
    // Between the landing and the end of the pop.
    bool Landed() const { return _landed; }
    bool Flying() const { return _itemTwn.IsActive(); }

    int32_t _rewardAmount = 0;
    engine::Tween _itemTwn;
    engine::Tween _endPointTwn;

private:
    void Arrive();
    void EndPop();
    void RestoreDestination();

    bool _landed = false;
};

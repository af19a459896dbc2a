#pragma once
// The officer's third-person body seen during the walk to point 1, holding the start weapon.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Rescue {

class RescueSkinController : public engine::Behaviour {
public:
    engine::Event<> OnTurningComplete;
    // One skin per character, by the persisted selected character, and its hand.
    std::vector<engine::Ref<engine::Animator>> animators;
    std::vector<engine::Ref<engine::Transform>> weaponPivotTrasnforms;
    engine::Ref<engine::Animator> activeAnimator;
    // The weapon models of the body, each carrying a weapon holder that names its id.
    std::vector<engine::Ref<engine::Transform>> weaponTransforms;
    int32_t startWeapID = 0;
    engine::Ref<engine::Transform> selectedWeaponTransform;

    void Awake() override;
    void SetStartWeapon(int32_t weaponID);
    void CloseAllWeapons();
    // The selected character's skin shown, the start weapon in its hand, then the turn.
    void SetActiveSkin();
    void TurnSkin();
    void OnTurningCompleted() { OnTurningComplete.Invoke(); }
    void WalkSkin();
    void StopSkin();
    // The id of the model shown in the hand, or -1.
    int32_t ShownWeaponID() const;

private:
    std::map<int32_t, engine::Ref<engine::Transform>> transformsDictionary;
    void MapWeapons();
};

}  // namespace Rescue

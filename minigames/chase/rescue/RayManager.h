#pragma once
// The aim ray from the muzzle to the aim point: it tells the crosshair whether an enemy lies under it.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}

namespace Rescue {

class RescueWeaponHolder;

class RayManager : public engine::Behaviour {
public:
    engine::Event<bool> OnHitEnemy;
    engine::Ref<engine::Transform> aimTransform;
    engine::Ref<engine::Transform> weaponPivot;

    void ResetSystem(RescueWeaponHolder* weapon);
    void OnMouseDragEvent() { CastRay(); }
    void OnMouseUpEvent() {
        onEnemy_ = false;
        OnHitEnemy.Invoke(false);
    }
    // A miss keeps the last state.
    void CastRay();
    // For the console's line.
    bool OnEnemy() const { return onEnemy_; }

private:
    bool onEnemy_ = false;
};

}  // namespace Rescue

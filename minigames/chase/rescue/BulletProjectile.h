#pragma once
// A player's bullet or pellet. The pool places it, turns it and opens it with the firing weapon;
// it goes back through the pool's return event.
#include <cstdint>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/routines/Routine.h"
#include "minigames/chase/rescue/IDamagable.h"

namespace engine {
class Transform;
}

namespace Rescue {

class RescueWeaponHolder;

class BulletProjectile : public engine::Behaviour {
public:
    using ReturnEvent = engine::Event<BulletProjectile*>;
    using CollisionEvent = engine::Event<engine::Vector3, engine::Vector3, BulletMuzzleType>;

    engine::Ref<engine::Transform> aimTransform;
    std::shared_ptr<CollisionEvent> collisionEvent;
    std::shared_ptr<ReturnEvent> returnEvent;
    float speed = 10.0f;  // flights per second: every flight lasts 1 / speed, whatever its length
    int32_t damage = 0;
    bool isFlying = false;

    void Init(engine::Ref<engine::Transform> aim, std::shared_ptr<CollisionEvent> onCollision,
              std::shared_ptr<ReturnEvent> onReturn) {
        aimTransform = aim;
        collisionEvent = std::move(onCollision);
        returnEvent = std::move(onReturn);
    }
    // Fires from where the pool placed it, along its forward axis.
    void Open(const RescueWeaponHolder& weapon);
    void Close() {
        isFlying = false;
        gameObject().SetActive(false);
    }
    // The first damageable part of that object or of its active children.
    static IDamagable* GetIDamagable(engine::Transform& target);
    // The end of a flight: back to the pool.
    void ReturnToPool() {
        if (returnEvent) returnEvent->Invoke(this);
    }

private:
    engine::Coroutine autoClose;
    engine::Vector3 hitPoint_{};
    engine::Vector3 hitNormal_{};
    // Found once, when the ray hits; the object behind it may be gone by the flight's end.
    engine::Ref<engine::Component> target_;
    void Hit();
};

}  // namespace Rescue

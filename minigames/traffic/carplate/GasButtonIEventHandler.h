/*
 * Receives the pointer events of the pedal and passes them to Press and CloseBoost, which take no
 * event data and so can be called from other code too.
 */
#pragma once
// The car-plate gas pedal: held, the patrol car speeds and the aim is frozen; released, it cruises.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
class CastRayPointDrag;
class CarPlatePoliceCarController;

class GasButtonIEventHandler : public engine::Behaviour,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler,
                               public engine::IPointerMoveHandler {
public:
    engine::Ref<CastRayPointDrag> castRayPointDrag;
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<CarPlatePoliceCarController> carPlatePoliceCarController;
    // Hidden by a press; nothing in this class shows it again.
    engine::Ref<engine::GameObject> maskObject;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerMove(engine::PointerEventData& eventData) override;

    void Press();
    void CloseBoostTutorial();
    // Public because the beam ends the boost through it on reaching a car, even with the finger
    // still down.
    void CloseBoost();
};

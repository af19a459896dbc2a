/*
 * Turns a press and its drags into a direction within the unit circle. The handlers update the
 * centre, direction and held state, then call ShowLooks last, because it draws from all three.
 */
#include "engine/ui/Joystick.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 Joystick::DirectionFor(Vector2 centre, Vector2 finger, float handleRadius) {
    // A zero or negative radius could only divide by zero: such a stick reads at rest.
    if (!(handleRadius > 0.0f)) return Vector2::zero;
    // With radius 100, a finger 50 pixels right of the centre gives (0.5, 0), and one 300 pixels
    // right gives (1, 0).
    return Vector2::ClampMagnitude((finger - centre) / handleRadius, 1.0f);
}

void Joystick::SetDirection(Vector2 direction) {
    direction_ = Vector2::ClampMagnitude(direction, 1.0f);
    held_ = true;
    ShowLooks();
}

void Joystick::Release() {
    direction_ = Vector2::zero;
    held_ = false;
    ShowLooks();
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    centre_ = eventData.position;
    direction_ = Vector2::zero;
    held_ = true;
    ShowLooks();
}

void Joystick::OnDrag(PointerEventData& eventData) {
    // A drag can go on after OnDisable has released the stick; it must not tilt it again.
    if (!held_) return;
    direction_ = DirectionFor(centre_, eventData.position, handleRadius);
    ShowLooks();
}

void Joystick::OnPointerUp(PointerEventData&) { Release(); }

void Joystick::ShowLooks() {
    if (RectTransform* back = background.Get()) {
        back->gameObject().SetActive(held_);
        if (held_) back->SetPosition({centre_.x, centre_.y, back->position().z});
    }
    if (RectTransform* knob = handle.Get()) {
        // After a release the direction is zero, so the knob returns to the last centre.
        const Vector2 at = centre_ + direction_ * handleRadius;
        knob->SetPosition({at.x, at.y, knob->position().z});
    }
}

}  // namespace engine

#pragma once
// A dynamic on-screen stick. A press inside its area puts the stick's centre where the finger
// landed; dragging gives Direction = (finger - centre) / handleRadius, limited to the unit circle;
// releasing (or disabling the stick) gives (0, 0). Positions are screen pixels.
#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class GameObject;
class RectTransform;

class Joystick final : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    // How far the finger goes from the centre for a full tilt, in pixels.
    float handleRadius = 100.0f;
    // Optional looks: shown at the centre while held, the knob at the finger (clamped).
    Ref<RectTransform> background;
    Ref<RectTransform> handle;

    Vector2 Direction() const { return direction_; }
    float Horizontal() const { return direction_.x; }
    float Vertical() const { return direction_.y; }
    bool IsHeld() const { return held_; }
    // Where the stick is centred while held, in screen pixels.
    Vector2 Centre() const { return centre_; }
    // For tests and scripted input: a direction as a drag would give it (clamped to the unit circle).
    void SetDirection(Vector2 direction);
    // Back to rest: (0, 0), not held.
    void Release();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDisable() override { Release(); }

    // The direction for a finger at `finger` on a stick centred at `centre`.
    static Vector2 DirectionFor(Vector2 centre, Vector2 finger, float handleRadius);

private:
    Vector2 direction_;
    Vector2 centre_;
    bool held_ = false;
    void ShowLooks();
};

}  // namespace engine

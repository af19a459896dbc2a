#pragma once
// Turns the held touch (or a pen's ray) into strokes on one paint surface: the first contact of a
// stroke is a stamp, every later frame a line from the last contact. Leaving the surface, or lifting
// the finger, ends the stroke.
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Camera;
class Collider;
class Transform;
}  // namespace engine

class PaintReceiver;

class Painter : public engine::Behaviour {
public:
    bool usePen = false;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> pen;
    float m_RaycastLength = 500.0f;
    float m_PaintingDistance = 2.0f;
    float m_Strength = 0.8f;
    float m_Spacing = 1.0f;
    engine::Ref<PaintReceiver> m_PaintReceiver;
    engine::Ref<engine::Collider> m_PaintReceiverCollider;
    engine::Ref<PaintReceiver> reciever;
    std::optional<engine::Vector2> m_LastDrawPosition;
    bool canPaint = false;

    void Awake() override;
    void Update() override;

    void CanPaint(bool value) { canPaint = value; }
    void Initialize(PaintReceiver* receiver);
};

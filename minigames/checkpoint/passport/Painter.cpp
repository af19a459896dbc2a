/*
 * Casts a ray from the pointer or the pen at the receiver's own collider and sends the hit's
 * texture coordinate to PaintReceiver. m_LastDrawPosition links the frames: when set, the next hit
 * draws a line from it; when empty, the next hit starts a new stroke. Update does nothing until
 * Initialize has found a collider and canPaint is on.
 */
#include "minigames/checkpoint/passport/Painter.h"

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "minigames/checkpoint/passport/PaintReceiver.h"

void Painter::Awake() { Initialize(reciever.Get()); }

void Painter::Initialize(PaintReceiver* receiver) {
    m_PaintReceiver = engine::Ref<PaintReceiver>(receiver);
    // A null receiver clears both references, which makes Update return at once.
    m_PaintReceiverCollider = engine::Ref<engine::Collider>(receiver ? receiver->GetComponent<engine::Collider>() : nullptr);
}

void Painter::Update() {
    if (!canPaint || !m_PaintReceiver || !m_PaintReceiverCollider) return;
    if (!engine::Input::GetMouseButton(0)) {
        m_LastDrawPosition.reset();
        return;
    }
    engine::Ray ray;
    if (usePen) {
        if (!pen) return;
        engine::Vector3 direction = pen->forward();
        direction = direction.magnitude() < 0.00001f ? engine::Vector3::zero : direction.normalized();
        ray = engine::Ray(pen->position(), direction);
    } else {
        if (!cam) return;
        ray = cam->ScreenPointToRay(engine::Input::mousePosition());
    }
    engine::RaycastHit hit;
    // A surface that is not on show (its passport put away) cannot be hit.
    if (!m_PaintReceiverCollider->gameObject().activeInHierarchy() || !m_PaintReceiverCollider->Raycast(ray, hit, m_RaycastLength)) {
        m_LastDrawPosition.reset();
        return;
    }
    const engine::Vector2 uv = hit.textureCoord;
    // A contact that hasn't moved is stamped again instead of drawn, so holding still doesn't
    // count as a line and doesn't open the arrest panel.
    if (!m_LastDrawPosition || (*m_LastDrawPosition - uv).sqrMagnitude() < 1e-10f) {
        m_PaintReceiver->CreateSplash(uv, m_PaintingDistance, m_Strength);
    } else {
        if (pen) pen->SetPosition(hit.point);
        m_PaintReceiver->DrawLine(*m_LastDrawPosition, uv, m_PaintingDistance, m_Strength, m_Spacing);
    }
    m_LastDrawPosition = uv;
}

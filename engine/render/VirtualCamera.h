#pragma once
// Virtual cameras and the brain that places the real camera. A virtual camera is live while it is
// enabled and its object active; the brain on the real camera takes, each LateUpdate, the live one
// of highest priority (on a tie the one made live last) and puts the camera at its pose:
// - plain follow: at Follow's position plus followOffset (world axes), turned to LookAt when set,
//   else keeping the virtual camera's own rotation;
// - third-person follow (an enabled ThirdPersonFollow on the virtual camera's object or an active child):
//   behind Follow in Follow's axes, raised by VerticalArmLength, moved by ShoulderOffset and pulled
//   back by CameraDistance, looking along Follow (or at LookAt when set). Its values may change at
//   run time.
// Blends are kept as data (style and time) for the content; the brain cuts.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {

class Camera;
class Transform;

struct CameraBlend {
    enum class Style { Cut, EaseInOut, Linear };
    Style style = Style::EaseInOut;
    float time = 2.0f;
};

class ThirdPersonFollow final : public Behaviour {
public:
    Vector3 ShoulderOffset{0.5f, -0.4f, 0.0f};
    float VerticalArmLength = 0.4f;
    float CameraDistance = 2.0f;
};

struct CameraPose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
};

class VirtualCamera final : public Behaviour {
public:
    Ref<Transform> Follow;
    Ref<Transform> LookAt;
    int32_t Priority = 10;
    Vector3 followOffset{0.0f, 6.0f, -8.0f};
    CameraBlend blendIn;

    // Live: enabled with its object active in the hierarchy.
    bool IsLive() const;
    // When it was last made live; later ones win ties.
    uint64_t liveSince() const { return liveSince_; }
    // The enabled third-person follow on its object or its children, or null.
    ThirdPersonFollow* ThirdPerson() const;
    // Where it puts the real camera now.
    CameraPose Pose() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t liveSince_ = 0;
};

class VirtualCameraBrain final : public Behaviour {
public:
    CameraBlend defaultBlend;

    // The live virtual camera that places this camera, or null when none is live.
    VirtualCamera* ActiveVirtualCamera() const;
    // Places the camera's object now (also run every LateUpdate).
    void Place();

    void LateUpdate() override { Place(); }
};

}  // namespace engine

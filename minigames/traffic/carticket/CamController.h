#pragma once
// The car-ticket patrol's follow camera: while active it turns toward the officer's aim and keeps
// the aim marker under the aim point. It moves only its own transform; the encounter's camera
// steps belong to the street patrol's camera.
#include "core/moreutils/PositionRotationValues.h"
#include "core/pelko/ILevelItem.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine
namespace CopPatrol {
class CharFindCollider;
}

namespace CarTicket {

class CamController : public engine::Behaviour, public PelkoInterfaces::ILevelItem {
public:
    static CamController* Instance() { return instance_.Get(); }

    // Editor-set.
    engine::Ref<engine::Transform> trackedObject, verticalTrackedObject;
    float trackSpeed = 4.0f;
    engine::Ref<CopPatrol::CharFindCollider> characterFindCollider;
    float upPositioner = 1.5f;
    engine::Ref<engine::RectTransform> canvasRect;
    engine::Ref<engine::Transform> markerRtra;
    engine::Ref<engine::Camera> mCamera;  // when unset, its own

    // Run time.
    bool isActive = false;
    MoreUtils::PositionRotationValues startPosRot;

    void OnLevelInit() override;
    void OnLevelReset() override;
    void Update() override;
    void OnDestroy() override;

    void RotateCamToFollowObj();
    void RePositionRadarUI();

private:
    static inline engine::Ref<CamController> instance_;
};

}  // namespace CarTicket

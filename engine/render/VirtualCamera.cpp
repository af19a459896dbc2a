#include "engine/render/VirtualCamera.h"

#include <atomic>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// Only orders virtual cameras by when they went live; never reset, so it needs no test hook.
std::atomic<uint64_t> gLiveCounter{0};

// The live virtual cameras in the order they went live, so that the brain never scans the scenes
// each frame. Entries are generation-checked: one destroyed without its OnDisable reads absent and
// is dropped at the next look, so the list needs no reset either.
std::vector<Ref<VirtualCamera>>& LiveCameras() {
    static std::vector<Ref<VirtualCamera>> live;
    return live;
}

Quaternion Facing(Vector3 from, Vector3 to, Quaternion otherwise) {
    const Vector3 along = to - from;
    if (along.sqrMagnitude() < 1e-8f) return otherwise;
    return Quaternion::LookRotation(along.normalized(), Vector3::up);
}
}  // namespace

bool VirtualCamera::IsLive() const { return enabled() && gameObject().activeInHierarchy(); }

void VirtualCamera::OnEnable() {
    liveSince_ = ++gLiveCounter;
    LiveCameras().emplace_back(this);
}

void VirtualCamera::OnDisable() {
    auto& live = LiveCameras();
    std::erase_if(live, [this](const Ref<VirtualCamera>& cam) { return !cam || cam.Get() == this; });
}

ThirdPersonFollow* VirtualCamera::ThirdPerson() const {
    for (ThirdPersonFollow* rig : gameObject().GetComponentsInChildren<ThirdPersonFollow>())
        if (rig->enabled()) return rig;
    return nullptr;
}

CameraPose VirtualCamera::Pose() const {
    CameraPose pose{transform().position(), transform().rotation()};
    const Transform* follow = Follow.Get();
    if (follow) {
        if (const ThirdPersonFollow* rig = ThirdPerson()) {
            const Quaternion axes = follow->rotation();
            const Vector3 arm = Vector3::up * rig->VerticalArmLength;
            const Vector3 local = rig->ShoulderOffset + arm + Vector3::back * rig->CameraDistance;
            pose.position = follow->position() + axes * local;
            pose.rotation = axes;
        } else {
            pose.position = follow->position() + followOffset;
        }
    }
    if (const Transform* target = LookAt.Get()) pose.rotation = Facing(pose.position, target->position(), pose.rotation);
    return pose;
}

VirtualCamera* VirtualCameraBrain::ActiveVirtualCamera() const {
    VirtualCamera* best = nullptr;
    auto& live = LiveCameras();
    std::erase_if(live, [](const Ref<VirtualCamera>& cam) { return !cam; });
    for (const Ref<VirtualCamera>& ref : live) {
        VirtualCamera* cam = ref.Get();
        if (!cam->IsLive()) continue;
        if (!best || cam->Priority > best->Priority ||
            (cam->Priority == best->Priority && cam->liveSince() > best->liveSince()))
            best = cam;
    }
    return best;
}

void VirtualCameraBrain::Place() {
    VirtualCamera* active = ActiveVirtualCamera();
    if (!active) return;
    const CameraPose pose = active->Pose();
    transform().SetPositionAndRotation(pose.position, pose.rotation);
}

}  // namespace engine
